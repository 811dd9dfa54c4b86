#include "game/core/SimplePool.h"

std::map<const engine::GameObject*, std::shared_ptr<SimplePool::Pool>>& SimplePool::pools() {
    static std::map<const engine::GameObject*, std::shared_ptr<Pool>> all;
    return all;
}

void SimplePool::Queue::push(engine::GameObject* obj) {
    // A full buffer whose front was handed out closes the gap instead of growing.
    if (head_ > 0 && items_.size() == items_.capacity()) {
        items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
    items_.emplace_back(obj);
}

engine::GameObject* SimplePool::Queue::pop() {
    engine::GameObject* obj = items_[head_].get();
    items_[head_].reset();
    if (++head_ == items_.size()) {
        items_.clear();
        head_ = 0;
    }
    return obj;
}

engine::GameObject* SimplePool::Spawn(engine::GameObject* prefab, engine::Vector3 position,
                                      engine::Quaternion rotation, bool active) {
    if (!prefab) return nullptr;
    std::shared_ptr<Pool>& pool = pools()[prefab];
    // A pool whose template is gone belongs to an object that once had this address.
    if (!pool || !pool->prefab) {
        pool = std::make_shared<Pool>();
        pool->prefab = prefab;
    }
    engine::GameObject* obj = nullptr;
    PoolMember* member = nullptr;
    while (!obj && !pool->inactive.empty()) {
        obj = pool->inactive.pop();
        member = obj ? obj->GetComponent<PoolMember>() : nullptr;
        // Destroyed while it waited, or its member with it: never handed out again.
        if (!member || obj->IsDestroyRequested()) obj = nullptr;
    }
    if (!obj) {
        obj = engine::Object::Instantiate(prefab, nullptr, position, rotation);
        if (!obj) return nullptr;
        member = obj->AddComponent<PoolMember>();
        member->myPool = pool;
    }
    member->queued = false;
    // A copy its last user hung under an object of its own comes back to the scene's root.
    if (obj->transform()->parent()) obj->transform()->SetParent(nullptr);
    obj->transform()->SetPosition(position);
    obj->transform()->SetRotation(rotation);
    obj->SetActive(active);
    return obj;
}

void SimplePool::Despawn(engine::GameObject* obj) {
    if (!obj) return;
    PoolMember* member = obj->GetComponent<PoolMember>();
    std::shared_ptr<Pool> pool = member ? member->myPool.lock() : nullptr;
    if (!pool) {
        engine::Object::Destroy(obj);
        return;
    }
    if (member->queued) return;
    member->queued = true;
    obj->SetActive(false);
    pool->inactive.push(obj);
}
