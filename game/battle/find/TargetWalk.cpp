#include "game/battle/find/TargetWalk.h"

#include <cstdint>

#include "engine/objects/Transform.h"
#include "engine/platform/Random.h"

namespace {
TargetWalk::NearestWalk gNearest = nullptr;
TargetWalk::ShuffledWalk gShuffled = nullptr;
std::vector<std::uint32_t> gOrder;  // the shuffled walk's room, reused
}  // namespace

IObject* TargetWalk::Nearest(const IObjectList& list, engine::Vector3 from, float minSq, float maxSq,
                             Test test) {
    return gNearest ? gNearest(list, from, minSq, maxSq, test) : PlainNearest(list, from, minSq, maxSq, test);
}

IObject* TargetWalk::FirstShuffled(const IObjectList& list, Test test) {
    return gShuffled ? gShuffled(list, test) : PlainFirstShuffled(list, test);
}

IObject* TargetWalk::PlainNearest(const IObjectList& list, engine::Vector3 from, float minSq, float maxSq,
                                  Test test) {
    IObject* best = nullptr;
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
    gOrder.resize(list.size());
    for (std::size_t i = 0; i < gOrder.size(); ++i) gOrder[i] = static_cast<std::uint32_t>(i);
    engine::Random::Shuffle(gOrder);
    for (std::uint32_t i : gOrder) {
        IObject* u = list[i].get();
        if (u && u->transform() && test(*u, u->transform()->position())) return u;
    }
    return nullptr;
}

void TargetWalk::Install(NearestWalk nearest, ShuffledWalk shuffled) {
    gNearest = nearest;
    gShuffled = shuffled;
}
