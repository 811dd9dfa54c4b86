/*
 * Replaces just the exclusion search, bypassing Search and its frontal test; the other searches
 * keep the inherited rule.
 */
#include "game/battle/find/FE_PurpleLightningNearest.h"

#include "game/battle/ScenePlayController.h"
#include "game/battle/find/TargetWalk.h"

IObject* FE_PurpleLightningNearest::Find(const IObjectList& objects, engine::Vector3 posStart,
                                         const std::vector<int>& lsExcept) {
    const ScenePlayController* field = ScenePlayController::Instance();
    if (!field) return nullptr;  // no bounds, nowhere inside them
    const auto takes = [&](IObject& u, engine::Vector3 q) {
        // The comparisons are strict, so a unit exactly on a bound is not taken.
        return Live(u, &lsExcept) && field->boundDamageL < q.x && q.x < field->boundDamageR &&
               field->boundDamageD < q.y && q.y < field->boundDamageT;
    };
    return TargetWalk::Nearest(objects, posStart, 1.0f, kMaxSq, TargetWalk::Of(takes));
}
