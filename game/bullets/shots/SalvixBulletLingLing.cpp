/*
 * Runs a widening field that strikes the same units repeatedly. Each step widens the collision box
 * until it reaches Range, and each contact enters the unit in the collider list, which blocks
 * further strikes until a routine removes it.
 */
#include "game/bullets/shots/SalvixBulletLingLing.h"

#include <algorithm>

#include "engine/objects/Transform.h"
#include "game/battle/IObject.h"
#include "game/battle/PoolObjectManager.h"
#include "game/bullets/pipeline/SalvixTimer.h"
#include "game/core/Yielders.h"

void SalvixBulletLingLing::OnEnable() {
    SalvixBulletPlayer::OnEnable();
    if (!isInitialized) {
        initialBoundSize = boundObject.size;
        isInitialized = true;
    }
    // Flight widens this box, so a reused bullet must start again from the size saved at its first
    // enable.
    boundObject.size = initialBoundSize;
}

void SalvixBulletLingLing::UpdateDragon() {
    SalvixBulletPlayer::UpdateDragon();
    if (m_speed == 0.0f) return;
    // At speed 5 and a 0.02 s step the width grows by 0.2. Reaching Range zeroes the speed, which
    // ends the widening through the check above.
    boundObject.size.x += m_speed * SalvixTimer::Instance()->deltaTime() * 2.0f;
    if (boundObject.size.x >= Range) m_speed = 0.0f;
}

void SalvixBulletLingLing::OnCollider(IObject* unit) {
    if (!unit) return;
    const std::int32_t id = unit->gameObject()->GetInstanceID();
    if (std::find(cacheObjectColliders.begin(), cacheObjectColliders.end(), id) != cacheObjectColliders.end())
        return;
    // The id goes in before the routine starts, so the routine's erase finds it even when
    // DurationDOT is zero and there is no wait.
    cacheObjectColliders.push_back(id);
    StartRoutine(MakeVulnerable(id));
    const engine::Vector3 at = unit->transform()->position();
    PoolObjectManager::Spawn(&PoolObjectManager::effHitEnemy, {at.x, at.y, -1});
    TakeDamageEnemy(unit);
}

engine::Routine SalvixBulletLingLing::MakeVulnerable(std::int32_t id) {
    if (DurationDOT > 0.0f) co_await Yielders::Get(DurationDOT);
    std::erase(cacheObjectColliders, id);
}
