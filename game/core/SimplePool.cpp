#include "game/core/SimplePool.h"

std::map<const engine::GameObject*, std::shared_ptr<SimplePool::Pool>>& SimplePool::pools() {
    static std::map<const engine::GameObject*, std::shared_ptr<Pool>> all;
    return all;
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
    while (!obj && !pool->inactive.empty()) {
        obj = pool->inactive.front().get();
        pool->inactive.pop_front();
    }
    if (!obj) {
        obj = engine::Object::Instantiate(prefab, nullptr, position, rotation);
        if (!obj) return nullptr;
        obj->AddComponent<PoolMember>()->myPool = pool;
    }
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
    // An inactive copy is already queued (or was never handed out).
    if (!obj->activeSelf()) return;
    obj->SetActive(false);
    pool->inactive.emplace_back(obj);
}
