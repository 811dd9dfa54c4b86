/*
 * Picks the point an enemy bullet steers toward and applies its hits. Init prepares the bullet for
 * a flight; PosHommingTarget then follows a living target or searches for the nearest one, and
 * freezes the last point once homing time has run out. OnCollider either remembers the units it
 * passes through or returns the bullet to the pool after one hit.
 */
#include "game/bullets/pipeline/SalvixBulletEnemy.h"

#include <algorithm>
#include <cstddef>

#include "engine/objects/GameObject.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/IFindPlayer.h"
#include "game/battle/IObject.h"
#include "game/battle/find/FindPlayerFactory.h"
#include "game/bullets/pipeline/SalvixObjectPool.h"

namespace {
// Straight along -x, toward the squad's side.
constexpr engine::Vector3 kNoPlayerFound{-100.0f, 0.0f, 0.0f};

constexpr std::size_t kHitRoom = 8;

// Null for a missing transform, a transform without an object and an object without IObject, so
// the caller treats all three as a lost target.
IObject* UnitOn(engine::Transform* t) {
    return t && t->gameObject() ? t->gameObject()->GetComponent<IObject>() : nullptr;
}
}  // namespace

SalvixBulletEnemy::SalvixBulletEnemy()
    : findPlayer(FindPlayerFactory::Instance().GetAlgori(TYPE_FIND_PLAYER::NEAREST)) {
    cacheObjectColliders.reserve(kHitRoom);
}

void SalvixBulletEnemy::Init(engine::GameObject* shooter, std::int32_t side) {
    SalvixBullet::Init(shooter, side);
    cacheObjectColliders.clear();
    // The finder is set to the shooter before every search, so a reused bullet keeps it.
    if (!findPlayer) findPlayer = FindPlayerFactory::Instance().GetAlgori(TYPE_FIND_PLAYER::NEAREST);
}

engine::Vector3 SalvixBulletEnemy::PosHommingTarget() {
    if (CountTimeHomming() < TimeHomming()) {
        IObject* unit = UnitOn(HommingTarget());
        if (unit && unit->HpCurrent() > 0) {
            posTarget = HommingTarget()->position();
        } else {
            AbsPlayerController* found = nullptr;
            if (findPlayer) {
                findPlayer->Init(character ? character->GetComponent<IObject>() : nullptr);
                found = findPlayer->Find();
            }
            if (!found) {
                posTarget = kNoPlayerFound;
            } else {
                // Kept as the new target, so later calls take the first branch and search again
                // only once this unit has no hit points left.
                SetHommingTarget(found->transform());
                posTarget = found->transform()->position();
            }
        }
    } else {
        // The point is frozen now. With the bullet at x 3 and the point at x -2, the point is
        // still ahead, so homing ends and the bullet keeps its heading.
        if (posTarget.x < cachedTransform()->position().x) m_homing = false;
        StopHomingNear(posTarget);
    }
    return posTarget;
}

void SalvixBulletEnemy::OnCollider(IObject* unit) {
    if (!unit || unit->HpCurrent() <= 0) return;
    if (isPiercing) {
        const std::int32_t id = unit->gameObject()->GetInstanceID();
        if (std::find(cacheObjectColliders.begin(), cacheObjectColliders.end(), id) !=
            cacheObjectColliders.end())
            return;
        cacheObjectColliders.push_back(id);
        unit->HP(damage, element, 0.0f, false, 0.0f, HERO::NONE, 0);
        return;
    }
    unit->HP(damage, element, 0.0f, false, 0.0f, HERO::NONE, 0);
    SalvixObjectPool::Instance()->ReleaseBullet(this, false);
}
