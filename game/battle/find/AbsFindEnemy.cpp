#include "game/battle/find/AbsFindEnemy.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "game/config/GameEnumConverts.h"

void AbsFindEnemy::Init(IObject* controller) {
    playerController = controller;
}

IObject* AbsFindEnemy::Find(const IObjectList& objects) {
    if (!playerController) return nullptr;
    return Find(objects, playerController->transform()->position());
}

IObject* AbsFindEnemy::Find(const IObjectList& objects, engine::Vector3 posStart) {
    return Search(objects, posStart, nullptr);
}

IObject* AbsFindEnemy::Find(const IObjectList& objects, engine::Vector3 posStart,
                            const std::vector<int>& lsExcept) {
    return Search(objects, posStart, &lsExcept);
}

bool AbsFindEnemy::CheckEnemyInExcept(const IObject* enemy, const std::vector<int>& lsExcept) {
    if (!enemy) return false;
    int key = enemy->gameObject()->GetInstanceID();
    return std::find(lsExcept.begin(), lsExcept.end(), key) != lsExcept.end();
}

IObject* AbsFindEnemy::Candidate(const engine::Ref<IObject>& entry, const std::vector<int>* except) {
    IObject* u = entry.get();
    return u && Live(*u, except) ? u : nullptr;
}

bool AbsFindEnemy::Live(const IObject& unit, const std::vector<int>* except) {
    return unit.HpCurrent() > 0.0 && !(except && CheckEnemyInExcept(&unit, *except));
}

bool AbsFindEnemy::InFront(engine::Vector3 posStart, engine::Vector3 candidate) const {
    float a = engine::Mathf::AngleFromUp360(posStart.x, posStart.y, candidate.x, candidate.y);
    float turn = playerController ? GameEnumConverts::Direction(playerController->IdGroup) : 0.0f;
    float d = engine::Mathf::Wrap360(a + turn);
    return d < 120.0f || d > 240.0f;
}
