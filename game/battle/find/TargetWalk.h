#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "game/battle/IObject.h"

// How a target search walks an opponent list: the nearest unit a test takes,
// or the first one it takes of the list shuffled by the seeded source. The
// plain walks read the list itself, the packed ones the step's TargetList
// of it (while a step is open); a higher layer may install walks of its own
// that give the same answers (the bullet step's grid does). Main thread only.
class TargetWalk {
  public:
    // A unit's test at its position: a bare function and its context, so a
    // search allocates nothing. It must only read.
    struct Test {
        const void* context = nullptr;
        bool (*takes)(const void* context, IObject& unit, engine::Vector3 position) = nullptr;
        bool operator()(IObject& unit, engine::Vector3 position) const {
            return takes(context, unit, position);
        }
    };
    // The test of a callable f(IObject&, Vector3) -> bool; f must outlive the search.
    template <typename F>
    static Test Of(const F& f) {
        return {&f, [](const void* c, IObject& u, engine::Vector3 q) {
                    return (*static_cast<const F*>(c))(u, q);
                }};
    }

    using NearestWalk = IObject* (*)(const IObjectList& list, engine::Vector3 from, float minSq, float maxSq,
                                     Test test);
    using ShuffledWalk = IObject* (*)(const IObjectList& list, Test test);

    // The unit whose squared x-y distance from `from` lies strictly between
    // minSq and maxSq (infinity: no limit) and that test takes; the first
    // listed of equally near ones. Entries destroyed or without a transform
    // are passed.
    static IObject* Nearest(const IObjectList& list, engine::Vector3 from, float minSq, float maxSq,
                            Test test);
    // The list shuffled with the seeded source (one draw per entry after the
    // first, whatever is taken), then the first unit test takes.
    static IObject* FirstShuffled(const IObjectList& list, Test test);

    // The walks over the list itself.
    static IObject* PlainNearest(const IObjectList& list, engine::Vector3 from, float minSq, float maxSq,
                                 Test test);
    static IObject* PlainFirstShuffled(const IObjectList& list, Test test);
    // The walks over the step's pack of the list (the plain ones outside a step).
    static IObject* PackedNearest(const IObjectList& list, engine::Vector3 from, float minSq, float maxSq,
                                  Test test);
    static IObject* PackedFirstShuffled(const IObjectList& list, Test test);

    // Installs faster walks with the same answers (nullptr: the plain ones).
    static void Install(NearestWalk nearest, ShuffledWalk shuffled);

    // The squared distance every walk measures.
    static float SqrDistance(engine::Vector3 from, engine::Vector3 to) {
        const float dx = from.x - to.x, dy = from.y - to.y;
        return dx * dx + dy * dy;
    }
};
