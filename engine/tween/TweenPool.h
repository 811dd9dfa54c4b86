#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace engine::detail {

// Recycles the memory of finished tweens and their buffers by size, so a warm
// game starts tweens without touching the heap (engine-internal; main thread,
// like every tween). Memory taken stays with the pool for the next tween.
class TweenPool {
  public:
    // A block of at least `bytes`; from the pool when one of its size is free.
    static void* Take(std::size_t bytes);
    // Returns a block taken with the same size.
    static void Give(void* p, std::size_t bytes) noexcept;

    template <typename T>
    struct Allocator {
        using value_type = T;
        Allocator() = default;
        template <typename U>
        Allocator(const Allocator<U>&) noexcept {}
        T* allocate(std::size_t n) { return static_cast<T*>(Take(n * sizeof(T))); }
        void deallocate(T* p, std::size_t n) noexcept { Give(p, n * sizeof(T)); }
        template <typename U>
        bool operator==(const Allocator<U>&) const noexcept {
            return true;
        }
    };

    // A shared object whose block (with its count) comes from the pool.
    template <typename T, typename... A>
    static std::shared_ptr<T> Make(A&&... args) {
        return std::allocate_shared<T>(Allocator<T>(), std::forward<A>(args)...);
    }
};

}  // namespace engine::detail
