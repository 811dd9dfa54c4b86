/*
 * Keeps one list per template name, in which a bullet's slot index stays fixed, beside a max-heap
 * of the indices of its released bullets. GetBullet pops the highest free index that is still
 * usable, or has Create append a new bullet; ReleaseBullet deactivates a bullet and pushes its
 * index back through the list the bullet itself holds. A destroyed bullet leaves an empty slot
 * instead of shifting the others, so stored indices stay right.
 */
#include "game/bullets/pipeline/SalvixObjectPool.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "game/bullets/pipeline/SalvixBullet.h"

// The flag keeps an index from entering the heap twice when a bullet is released twice. With 2, 7
// and 5 free, 7 is at the front and is tried first.
void BulletPoolList::MarkFree(SalvixBullet* bullet) {
    if (!bullet || bullet->m_inFreeList || bullet->m_poolIndex < 0) return;
    bullet->m_inFreeList = true;
    freeHeap.push_back(bullet->m_poolIndex);
    std::push_heap(freeHeap.begin(), freeHeap.end());
}

void SalvixObjectPool::OnCreated() {
    SingletonDestroy<SalvixObjectPool>::OnCreated();
    m_pooledKeyList.reserve(256);
    m_pooledBulletDic.reserve(256);
    // Entries naming the same template fill one list: counts of 10 and 5 ask for 15 bullets.
    for (const InitializePool& entry : m_initializePoolList)
        CreatePool(entry.m_bulletTemplate, entry.m_initialPoolNum);
}

SalvixBullet* SalvixObjectPool::GetBullet(const engine::Template& bulletTemplate, engine::Vector3 position,
                                          engine::Quaternion rotation, bool forceInstantiate) {
    if (!bulletTemplate.valid()) return nullptr;
    // For a new name this inserts a null pointer, which the block below replaces, so each name is
    // recorded once.
    auto& list = m_pooledBulletDic[bulletTemplate.name()];
    if (!list) {
        m_pooledKeyList.push_back(bulletTemplate.name());
        list = std::make_shared<BulletPoolList>();
        list->bullets.reserve(1024);
        list->freeHeap.reserve(1024);
    }
    const engine::Vector3 local{position.x, position.y, 0.0f};
    if (!forceInstantiate) {
        auto& heap = list->freeHeap;
        while (!heap.empty()) {
            std::pop_heap(heap.begin(), heap.end());
            const int index = heap.back();
            heap.pop_back();
            auto& entry = list->bullets[static_cast<std::size_t>(index)];
            SalvixBullet* b = entry.get();
            if (!b || !b->gameObject() || !b->gameObject()->IsAlive() ||
                b->gameObject()->IsDestroyRequested()) {
                entry.reset();  // destroyed: dropped on the way
                continue;
            }
            // Cleared before the active test, so a bullet skipped there can still be marked free
            // at its next release.
            b->m_inFreeList = false;
            if (b->gameObject()->activeSelf()) continue;  // taken back into use by other means
            // The pose is set while the bullet is inactive, so it does not come up at its old
            // place.
            b->transform()->SetLocalPosition(local);
            b->transform()->SetLocalRotation(rotation);
            b->gameObject()->SetActive(true);
            return b;
        }
    }
    SalvixBullet* b = Create(list, bulletTemplate);
    if (!b) return nullptr;
    b->transform()->SetLocalPosition(local);
    b->transform()->SetLocalRotation(rotation);
    return b;
}

SalvixBullet* SalvixObjectPool::Create(const std::shared_ptr<BulletPoolList>& list,
                                       const engine::Template& bulletTemplate) {
    engine::GameObject* go = engine::Object::Instantiate(bulletTemplate, transform());
    if (!go) return nullptr;
    SalvixBullet* b = go->GetComponent<SalvixBullet>();
    if (!b) b = go->AddComponent<SalvixBullet>();
    if (!b) return nullptr;
    b->m_poolList = list;
    // Read before the append, so it equals the new slot: with three bullets listed, the next gets
    // index 3.
    b->m_poolIndex = static_cast<int>(list->bullets.size());
    list->bullets.emplace_back(b);
    if (!go->activeSelf()) list->MarkFree(b);
    return b;
}

void SalvixObjectPool::ReleaseBullet(SalvixBullet* bullet, bool destroy) {
    if (!bullet || !bullet->IsAlive()) return;
    engine::GameObject* go = bullet->gameObject();
    if (!go || !go->IsAlive()) return;
    // No index is pushed here; if one is already in the heap, GetBullet drops it when its turn
    // comes.
    if (destroy) {
        engine::Object::Destroy(go);
        engine::Object::Destroy(bullet);
        return;
    }
    // GetBullet discards an index whose object is active, so the object must be inactive for its
    // index to be of use.
    go->SetActive(false);
    if (bullet->m_poolList) bullet->m_poolList->MarkFree(bullet);
}

void SalvixObjectPool::CreatePool(const engine::Template& bulletTemplate, int count) {
    for (int i = 0; i < count; ++i) {
        // Forced creation is what makes the pool grow: without it, each pass would get back the
        // bullet released in the pass before.
        SalvixBullet* b =
            GetBullet(bulletTemplate, engine::Vector3::zero(), engine::Quaternion::identity(), true);
        if (!b) return;
        ReleaseBullet(b, false);
    }
}

const BulletPoolList* SalvixObjectPool::ListOf(const engine::Template& bulletTemplate) const {
    // Uses find because operator[] would add an empty entry for a template that was merely asked
    // about.
    auto it = m_pooledBulletDic.find(bulletTemplate.name());
    return it == m_pooledBulletDic.end() ? nullptr : it->second.get();
}
