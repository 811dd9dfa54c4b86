/*
 * Supplies only the acceptance test, leaving order to TargetWalk; posStart affects the frontal
 * test, not the draw.
 */
#include "game/battle/find/FindEnemyRamdom.h"

#include "game/battle/find/TargetWalk.h"

IObject* FindEnemyRamdom::Search(const IObjectList& objects, engine::Vector3 posStart,
                                 const std::vector<int>* except) {
    const auto takes = [&](IObject& u, engine::Vector3 q) { return Live(u, except) && InFront(posStart, q); };
    return TargetWalk::FirstShuffled(objects, TargetWalk::Of(takes));
}
