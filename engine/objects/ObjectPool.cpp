#include "engine/objects/ObjectPool.h"

#include <algorithm>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define MS_POOL_PASSTHROUGH 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MS_POOL_PASSTHROUGH 1
#endif
#endif

namespace engine {

namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = ObjectPool::kMaxSize / kGranule;
// How much of the next free block Allocate loads ahead (an object's size).
constexpr std::size_t kPrefetchBytes = 320;

struct FreeBlock {
    FreeBlock* next;
};

// Each thread keeps its own lists; a block freed on another thread than the
// one that made it simply joins that thread's list (every block is a plain
// block of its class size). No destructor, so objects freed during exit
// still find their list; what the lists hold then goes with the process.
struct FreeLists {
    FreeBlock* heads[kClasses] = {};
};

[[maybe_unused]] FreeLists& Lists() {
    thread_local FreeLists lists;
    return lists;
}

// Blocks are carved from slabs, in address order, so objects made together
// (a wave, the first spawn of a scene) sit together and a pass over them
// walks memory forward. Slabs are kept for the process.
constexpr std::size_t kSlabBytes = 64 * 1024;

[[maybe_unused]] void* Refill(std::size_t k) {
    const std::size_t block = (k + 1) * kGranule;
    const std::size_t count = kSlabBytes / block;
    // Line-aligned, so that blocks of 64 bytes each sit in one cache line.
    auto* slab = static_cast<unsigned char*>(::operator new (count* block, std::align_val_t{64}));
    FreeBlock*& head = Lists().heads[k];
    for (std::size_t i = count; i-- > 1;) {
        auto* b = reinterpret_cast<FreeBlock*>(slab + i * block);
        b->next = head;
        head = b;
    }
    return slab;
}

// Blocks above one cache line are whole lines (and line-aligned in their
// slab), so an object spans no more lines than it must.
[[maybe_unused]] std::size_t ClassOf(std::size_t size) {
    if (size > 64) size = (size + 63) & ~std::size_t{63};
    return size == 0 ? 0 : (size - 1) / kGranule;
}

}  // namespace

void* ObjectPool::Allocate(std::size_t size) {
#ifndef MS_POOL_PASSTHROUGH
    if (size <= kMaxSize) {
        std::size_t k = ClassOf(size);
        FreeBlock*& head = Lists().heads[k];
        if (FreeBlock* b = head) {
            head = b->next;
            // Freed blocks are cold: start loading the one the next spawn
            // takes, every line of it (a fresh object writes them all).
            if (head) {
                const auto* next = reinterpret_cast<const char*>(head);
                const std::size_t bytes = std::min((k + 1) * kGranule, kPrefetchBytes);
                for (std::size_t at = 0; at < bytes; at += 64) __builtin_prefetch(next + at, 1);
            }
            return b;
        }
        return Refill(k);
    }
#endif
    return ::operator new(size);
}

void ObjectPool::Release(void* p, [[maybe_unused]] std::size_t size) noexcept {
    if (!p) return;
#ifndef MS_POOL_PASSTHROUGH
    if (size <= kMaxSize) {
        FreeBlock*& head = Lists().heads[ClassOf(size)];
        auto* b = static_cast<FreeBlock*>(p);
        b->next = head;
        head = b;
        return;
    }
#endif
    ::operator delete(p);
}

}  // namespace engine
