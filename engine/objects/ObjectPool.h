#pragma once

#include <cstddef>

namespace engine {

// Recycles the memory of scene objects, components and their small helper
// blocks: one free list per 16-byte size class, per thread, so that spawning
// and destroying thousands of objects a frame costs no trip to the system
// allocator once warmed up. Blocks above kMaxSize, and every block in
// sanitizer builds (so use-after-free is still caught), go to the heap.
class ObjectPool {
  public:
    static constexpr std::size_t kMaxSize = 1024;  // tween paths keep their buffers here too

    // Memory for size bytes, aligned for any fundamental type.
    static void* Allocate(std::size_t size);
    // Gives back a block from Allocate with the same size.
    static void Release(void* p, std::size_t size) noexcept;
};

// A standard allocator over ObjectPool (for shared_ptr control blocks and
// small per-object vectors).
template <typename T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <typename U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}  // NOLINT(google-explicit-constructor)
    T* allocate(std::size_t n) { return static_cast<T*>(ObjectPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { ObjectPool::Release(p, n * sizeof(T)); }
    template <typename U>
    friend bool operator==(const PoolAllocator&, const PoolAllocator<U>&) noexcept {
        return true;
    }
};

// A buffer an owner keeps for its vector's first block.
struct InlineSlot {
    unsigned char* bytes = nullptr;
    std::size_t size = 0;
    bool used = false;
};

// A standard allocator over ObjectPool that serves the first block small
// enough from the owner's InlineSlot, so a vector that mostly stays small
// lives inside its owner's memory.
template <typename T>
struct InlineFirstAllocator {
    using value_type = T;
    explicit InlineFirstAllocator(InlineSlot* s) noexcept : slot(s) {}
    template <typename U>
    InlineFirstAllocator(const InlineFirstAllocator<U>& o) noexcept : slot(o.slot) {}  // NOLINT
    T* allocate(std::size_t n) {
        if (slot && !slot->used && n * sizeof(T) <= slot->size) {
            slot->used = true;
            return reinterpret_cast<T*>(slot->bytes);
        }
        return static_cast<T*>(ObjectPool::Allocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (slot && reinterpret_cast<unsigned char*>(p) == slot->bytes) {
            slot->used = false;
            return;
        }
        ObjectPool::Release(p, n * sizeof(T));
    }
    template <typename U>
    friend bool operator==(const InlineFirstAllocator& a, const InlineFirstAllocator<U>& b) noexcept {
        return a.slot == b.slot;
    }
    InlineSlot* slot;
};

}  // namespace engine
