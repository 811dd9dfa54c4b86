#pragma once

#include <cstddef>

namespace engine {

// Recycles the memory of scene objects, components and their small helper
// blocks: one free list per size class (16-byte steps up to a cache line,
// whole lines above, which sit line-aligned), per thread, so that spawning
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

}  // namespace engine
