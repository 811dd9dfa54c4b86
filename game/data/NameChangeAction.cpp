/*
 * Charges for a new nickname and stores it in the same action, after checking that the price can
 * be paid.
 */
#include "game/data/NameChangeAction.h"

#include "game/data/OtherData.h"
#include "game/data/PlayerAction.h"
#include "game/data/Reward.h"
#include "game/data/UserProfile.h"

ActionResult NameChangeAction::Apply(UserProfile& p, const std::string& name, std::int64_t cost) {
    // A price is a negative reward: cost 50 becomes -50 GEM.
    const Reward price("GEM", -cost);
    if (!p.Other || (cost > 0 && !p.CanGetReward(price))) return ActionResult::Refused;
    return PlayerAction::Run("change name", [&] {
        if (cost > 0) p.AddReward(price, AnalyticEnum::Action::Other, true, true);
        p.Other->Nickname = name;
        p.Other->Save(true);
        return true;
    });
}
