#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

// Reuses copies of a template instead of making and destroying them during
// play (units, damage numbers, effects): one pool per template object.
class SimplePool {
  public:
    static constexpr int DEFAULT_POOL_SIZE = 3;

    // First in, first out over one buffer that is reused, so a warm pool
    // queues and hands out copies without allocating.
    class Queue {
      public:
        std::size_t size() const { return items_.size() - head_; }
        bool empty() const { return size() == 0; }
        void push(engine::GameObject* obj);
        // The oldest entry (null when its copy is gone); the queue must not be empty.
        engine::GameObject* pop();

      private:
        std::vector<engine::Ref<engine::GameObject>> items_;
        std::size_t head_ = 0;
    };

    struct Pool {
        int nextId = 1;
        Queue inactive;
        engine::Ref<engine::GameObject> prefab;
    };

    SimplePool() = delete;

    // A copy of the template from its pool (made first when absent): the
    // first queued copy that still exists (back at the scene's root), else a
    // new copy with a PoolMember; placed and made active or inactive as asked. nullptr without a template.
    static engine::GameObject* Spawn(engine::GameObject* prefab, engine::Vector3 position,
                                     engine::Quaternion rotation, bool active = true);
    static engine::GameObject* Spawn(engine::GameObject* prefab) {
        return Spawn(prefab, engine::Vector3::zero(), engine::Quaternion::identity(), true);
    }
    // The T of a pooled copy of the component's object.
    template <typename T>
    static T* Spawn(T* prefab) {
        engine::GameObject* go = prefab ? Spawn(prefab->gameObject()) : nullptr;
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Back to its pool (deactivated, queued once, also when it was made
    // inactive by other means first); an object of no pool is destroyed.
    static void Despawn(engine::GameObject* obj);
    // The pools by template (tests read them).
    static std::map<const engine::GameObject*, std::shared_ptr<Pool>>& pools();
};

// Added to every copy a pool makes: the pool it goes back to.
class PoolMember : public engine::Behaviour {
  public:
    std::weak_ptr<SimplePool::Pool> myPool;
    bool queued = false;  // waiting in its pool's queue
};
