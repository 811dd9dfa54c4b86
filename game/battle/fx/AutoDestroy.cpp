#include "game/battle/fx/AutoDestroy.h"

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/SimplePool.h"

void AutoDestroy::OnEnable() {
    timeStart = static_cast<float>(engine::Time::time());
}

void AutoDestroy::Update() {
    if (static_cast<float>(engine::Time::time()) - timeStart > timeOut) End();
}

void AutoDestroy::End() {
    // Making the object inactive disables this component, which ends again: once is enough.
    if (ending_) return;
    ending_ = true;
    RemoveObject(gameObject(), typeDestroy);
    ending_ = false;
}

void AutoDestroy::RemoveObject(engine::GameObject* go, TYPE_DESTROY how) {
    if (!go) return;
    switch (how) {
        case TYPE_DESTROY::DESPAWN:
            // A pooled copy is queued for reuse, also when something else made it inactive.
            if (go->GetComponent<PoolMember>()) {
                SimplePool::Despawn(go);
                break;
            }
            [[fallthrough]];
        case TYPE_DESTROY::DISABLE:
            if (go->activeSelf()) go->SetActive(false);
            break;
        case TYPE_DESTROY::DESTROY:
            if (!go->IsDestroyRequested()) engine::Destroy(go);
            break;
    }
}
