#pragma once

#include <optional>

#include "engine/platform/DateTime.h"
#include "game/config/enums/HERO.h"
#include "game/core/FunctionRef.h"
#include "game/data/ActionResult.h"

class UserProfile;

// The saved side of a merge on the main field, each merge one store
// transaction: the field's own writes (the result placed, the formation
// saved) come in through `place`, which the field passes, so they commit with
// the rewards, the counters, the quests and the battle pass. The field shows
// the outcome after.
class MergeActions {
  public:
    MergeActions() = delete;

    // A novice pair merged into `pair`'s next tier: place puts the result on
    // the field; the academy coins and the merge quests come with it.
    static ActionResult NoviceMerge(UserProfile& profile, HERO pair, FunctionRef<void()> place);

    struct HeroOutcome {
        ActionResult result = ActionResult::Refused;
        // The result was never shared before (its share reward not claimed).
        bool firstShare = false;
        // A legendary result opened its legend sale at this time.
        std::optional<engine::DateTime> legendSaleFrom;
    };
    // A NOVICE10 or NOVICE11 pair merged into newHero (NONE: the tables had
    // none): the pieces, the life-time merge count, the hero, place (the
    // hero on the field or the formation saved), the quest and battle pass
    // counts, and a legendary hero's sale.
    static HeroOutcome HeroMerge(UserProfile& profile, HERO pair, HERO newHero, FunctionRef<void()> place);
};
