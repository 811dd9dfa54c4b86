/*
 * Lists one side's units as overlap targets each step and passes the hits to bullets of other
 * sides. CollectTargets sets the index order, novices then heroes. Deliver turns those indices
 * back into units through LiveUnitAt, which must count the lists in the same order.
 */
#include "game/bullets/pipeline/OverLapSalvixEnemyWithPlayerManager.h"

#include "game/battle/AbsPlayerController.h"
#include "game/battle/IObject.h"
#include "game/bullets/pipeline/SalvixBullet.h"

OverLapSalvixEnemyWithPlayerManager::OverLapSalvixEnemyWithPlayerManager(const UnitList& lsPlayerElite,
                                                                         const UnitList& lsPlayerNormal,
                                                                         std::int32_t idGroup)
    : lsPlayerNormal(&lsPlayerNormal), lsPlayerElite(&lsPlayerElite), idGroup(idGroup) {}

void OverLapSalvixEnemyWithPlayerManager::CollectTargets() {
    for (const auto* list : {lsPlayerNormal, lsPlayerElite}) {
        for (AbsPlayerController* u : *list) {
            const bool usable = u && u->mTrans && u->mBoxs;
            // An unusable or dead unit still takes its index, flagged as not hittable; skipping it
            // would shift the units after it.
            AddTarget(usable ? UnitBox(*u) : OverlapBox{}, usable && !u->IsDie());
        }
    }
}

bool OverLapSalvixEnemyWithPlayerManager::Accepts(TYPE_BULLET, std::int32_t side,
                                                  const engine::Vector3&) const {
    return side != idGroup;
}

AbsPlayerController* OverLapSalvixEnemyWithPlayerManager::LiveUnitAt(std::size_t target) const {
    // With 3 novices, target 2 is novice 2 and target 4 is hero 1 (4 - 3); past both lists the
    // result is null.
    const std::size_t novices = lsPlayerNormal->size();
    AbsPlayerController* u = nullptr;
    if (target < novices)
        u = (*lsPlayerNormal)[target];
    else if (target - novices < lsPlayerElite->size())
        u = (*lsPlayerElite)[target - novices];
    // Asked again for each hit, since an earlier OnCollider of the step may have killed the unit.
    return u && !u->IsDie() ? u : nullptr;
}

void OverLapSalvixEnemyWithPlayerManager::Deliver(SalvixBullet& bullet, const std::uint32_t* targets,
                                                  std::size_t count) {
    for (std::size_t h = 0; h < count; ++h)
        if (AbsPlayerController* u = LiveUnitAt(targets[h])) bullet.OnCollider(u);
}
