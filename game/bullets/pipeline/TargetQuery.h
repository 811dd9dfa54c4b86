#pragma once

#include "engine/math/Vector3.h"
#include "game/battle/IObject.h"
#include "game/battle/find/TargetWalk.h"

// The target searches of shots and bullets while the bullet passes run.
// A step opens the battle's packed target lists (TargetList): each list is
// packed once per step and searched through its pack; after a few searches
// of the step, through CheckColliderWithObject over the pack (its grid from
// 24 entries up). No unit moves, joins or leaves a list while bullets move,
// and a list whose size or storage changed is packed again; liveness and the
// caller's tests are read live. So every answer is the plain walk's: the
// same unit, the same ties, the same draws of the seeded source. Outside a
// step the plain walks run.
class TargetQuery {
  public:
    // While one lives (the bullet manager's passes), every finder's walks
    // run over the step's copies. Scopes do not nest.
    class StepScope {
      public:
        StepScope();
        ~StepScope();
        StepScope(const StepScope&) = delete;
        StepScope& operator=(const StepScope&) = delete;
    };

    // Whether a step is open.
    static bool InStep();
    // Off: steps open no packs and walk the lists themselves (tests and benchmarks compare).
    static void SetCopies(bool on);

    // TargetWalk's nearest walk over the step's packs (the plain one outside a step).
    static IObject* Nearest(const IObjectList& list, engine::Vector3 from, float minSq, float maxSq,
                            TargetWalk::Test test);

    // The owner's opponent nearest `from` (no range limit, the first listed
    // on a tie); skipDead passes units whose IsDie is true.
    static IObject* NearestCompetitor(const IObject& owner, engine::Vector3 from, bool skipDead);
};
