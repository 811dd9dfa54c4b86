#include "engine/tween/TweenPool.h"

#include <new>

namespace engine::detail {

namespace {
constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = 64;  // blocks up to 1 KiB are kept

struct FreeBlock {
    FreeBlock* next;
};

// Function-local and trivially destructible: still usable while statics holding tweens go away.
FreeBlock** Lists() {
    static FreeBlock* lists[kClasses] = {};
    return lists;
}

std::size_t ClassOf(std::size_t bytes) {
    return bytes == 0 ? 0 : (bytes - 1) / kGrain;
}
}  // namespace

void* TweenPool::Take(std::size_t bytes) {
    const std::size_t c = ClassOf(bytes);
    if (c >= kClasses) return ::operator new(bytes);
    FreeBlock*& head = Lists()[c];
    if (FreeBlock* b = head) {
        head = b->next;
        return b;
    }
    return ::operator new((c + 1) * kGrain);
}

void TweenPool::Give(void* p, std::size_t bytes) noexcept {
    if (!p) return;
    const std::size_t c = ClassOf(bytes);
    if (c >= kClasses) {
        ::operator delete(p);
        return;
    }
    FreeBlock*& head = Lists()[c];
    head = new (p) FreeBlock{head};
}

}  // namespace engine::detail
