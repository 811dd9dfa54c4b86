#pragma once

#include <memory>
#include <utility>

#include "engine/objects/ObjectPool.h"

namespace engine::detail {

// Tweens and their buffers take their memory from the object pool's size
// classes, so a warm game starts tweens without touching the heap.
struct TweenPool {
    template <typename T>
    using Allocator = PoolAllocator<T>;

    // A shared object whose block (with its count) comes from the pool.
    template <typename T, typename... A>
    static std::shared_ptr<T> Make(A&&... args) {
        return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<A>(args)...);
    }
};

}  // namespace engine::detail
