/*
 * Supplies the acceptance test and distance limits to TargetWalk; the lower limit of -1 rules out
 * no unit for being too close.
 */
#include "game/battle/find/FindEnemyNearest.h"

#include "game/battle/find/TargetWalk.h"

IObject* FindEnemyNearest::Search(const IObjectList& objects, engine::Vector3 posStart,
                                  const std::vector<int>* except) {
    const auto takes = [&](IObject& u, engine::Vector3 q) { return Live(u, except) && InFront(posStart, q); };
    return TargetWalk::Nearest(objects, posStart, -1.0f, kMaxSq, TargetWalk::Of(takes));
}
