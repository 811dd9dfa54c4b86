/*
 * Finds a target in an opponent list, either the nearest or the first in shuffled order. Nearest
 * and FirstShuffled call an installed walk when there is one and otherwise the packed walk, which
 * falls back to the plain walk when no step is open.
 */
#include "game/battle/find/TargetWalk.h"

#include <cstdint>

#include "engine/objects/Transform.h"
#include "engine/platform/IndexShuffle.h"
#include "game/battle/find/TargetList.h"

namespace {
TargetWalk::NearestWalk gNearest = nullptr;
TargetWalk::ShuffledWalk gShuffled = nullptr;
engine::IndexShuffle gOrder;  // the shuffled walks' room, reused
}  // namespace

IObject* TargetWalk::Nearest(const IObjectList& list, engine::Vector3 from, float minSq, float maxSq,
                             Test test) {
    return gNearest ? gNearest(list, from, minSq, maxSq, test)
                    : PackedNearest(list, from, minSq, maxSq, test);
}

IObject* TargetWalk::FirstShuffled(const IObjectList& list, Test test) {
    return gShuffled ? gShuffled(list, test) : PackedFirstShuffled(list, test);
}

IObject* TargetWalk::PlainNearest(const IObjectList& list, engine::Vector3 from, float minSq, float maxSq,
                                  Test test) {
    IObject* best = nullptr;
    // Shrinks to the best distance so far, and the strict comparison keeps the first of equals:
    // with maxSq 100 and squared distances 25, 9 and 9, the second entry wins.
    float limit = maxSq;
    for (const auto& entry : list) {
        IObject* u = entry.get();
        if (!u || !u->transform()) continue;
        const engine::Vector3 q = u->transform()->position();
        const float s = SqrDistance(from, q);
        if (s > minSq && s < limit && test(*u, q)) {
            best = u;
            limit = s;
        }
    }
    return best;
}

IObject* TargetWalk::PlainFirstShuffled(const IObjectList& list, Test test) {
    // Indices shuffle as the entries would: the same draws, the same order.
    for (std::uint32_t i : gOrder.Shuffle(list.size())) {
        IObject* u = list[i].get();
        if (u && u->transform() && test(*u, u->transform()->position())) return u;
    }
    return nullptr;
}

IObject* TargetWalk::PackedNearest(const IObjectList& list, engine::Vector3 from, float minSq, float maxSq,
                                   Test test) {
    const TargetList* pack = TargetList::Of(list);
    if (!pack) return PlainNearest(list, from, minSq, maxSq, test);
    const float* xs = pack->Xs();
    const float* ys = pack->Ys();
    IObject* best = nullptr;
    float limit = maxSq;
    for (std::size_t i = 0, n = pack->size(); i < n; ++i) {
        // Entries not packed hold NaN: never in range.
        const float dx = from.x - xs[i], dy = from.y - ys[i];
        const float s = dx * dx + dy * dy;
        // Written as a negation so that NaN, which fails both comparisons, is skipped; testing for
        // s <= minSq or s >= limit would let it through.
        if (!(s > minSq && s < limit)) continue;
        // The packed columns settle the range first, so the unit is looked up only when it could
        // win.
        IObject* u = pack->UnitAt(i);
        if (u && test(*u, pack->Position(i))) {
            best = u;
            limit = s;
        }
    }
    return best;
}

IObject* TargetWalk::PackedFirstShuffled(const IObjectList& list, Test test) {
    const TargetList* pack = TargetList::Of(list);
    if (!pack) return PlainFirstShuffled(list, test);
    // Of has matched the pack's size to the list's, so the draws are those of the plain walk.
    for (std::uint32_t i : gOrder.Shuffle(pack->size())) {
        IObject* u = pack->UnitAt(i);
        if (u && test(*u, pack->Position(i))) return u;
    }
    return nullptr;
}

// Each slot stands alone: nullptr returns that search to the packed walk, which uses the plain one
// outside a step.
void TargetWalk::Install(NearestWalk nearest, ShuffledWalk shuffled) {
    gNearest = nearest;
    gShuffled = shuffled;
}
