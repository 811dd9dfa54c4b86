/*
 * Ranks two player units by squared x-y distance from the bound enemy, which orders them as the
 * true distance would.
 */
#include "game/battle/find/FindPlayerNearest.h"

#include "engine/objects/Transform.h"
#include "game/battle/AbsPlayerController.h"

namespace {
float SqrDistance2D(engine::Vector3 a, engine::Vector3 b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}
}  // namespace

bool FindPlayerNearest::Better(const AbsPlayerController& candidate,
                               const AbsPlayerController& choice) const {
    // With no enemy bound there is nothing to measure from, so no candidate beats another.
    if (!enemyController) return false;
    engine::Vector3 from = enemyController->transform()->position();
    return SqrDistance2D(from, candidate.transform()->position()) <
           SqrDistance2D(from, choice.transform()->position());
}
