/*
 * Pays the evolve reward of one star to an owned hero and marks it as claimed. Apply checks
 * ownership, star, claim flag and reward in that order, and the first check that fails decides the
 * result. The amount comes from RewardOf, so a caller names just the hero and the star. The grant
 * and the flag are then written inside one PlayerAction::Run call, whose answer becomes the final
 * result.
 */
#include "game/data/EvoRewardClaimAction.h"

#include "game/config/ConfigLookup.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/data/HeroesData.h"
#include "game/data/PlayerAction.h"
#include "game/data/UserProfile.h"

Reward EvoRewardClaimAction::RewardOf(HERO code, int star) {
    const ConfigManager* cfg = ConfigManager::Peek();
    const HeroSystemConfig* table = cfg && cfg->HeroSystemCfg ? cfg->HeroSystemCfg.get() : nullptr;
    const HeroConfig* row = table ? table->GetHeroByName(code) : nullptr;
    const HeroEvolveConfig* evolve =
        table && star >= 4 ? table->GetEvolveConfigByLevel(static_cast<EVOLVE_LEVEL>(star)) : nullptr;
    if (!row || !evolve || row->Element == ELEMENT::NONE) return Reward("NONE", 0);
    const int rarity = EnumToInt(row->Rarity);
    // Rarity 1 reads entry 0. A rarity below 1 pays 0 here, which Apply turns into NoReward.
    const int amount = rarity >= 1 ? ValueAtLevel(evolve->RewardByRarity, rarity - 1, 0) : 0;
    return Reward(EnumToString(row->Element) + "_POINT", amount);
}

EvoRewardClaimAction::Outcome EvoRewardClaimAction::Apply(UserProfile& profile, HERO code, int star) {
    Outcome out;
    Hero* hero = profile.Heroes ? profile.Heroes->GetHero(code) : nullptr;
    if (!hero || hero->IsFake || !profile.Resources) return out;
    if (star < 4 || hero->Star < star) {
        out.result = Result::NotReached;
        return out;
    }
    const auto flag = static_cast<std::size_t>(star - 4);
    // Star 6 uses flag 2. A list too short to hold the flag counts as unclaimed, and the action
    // below lengthens it.
    if (flag < hero->EvolveRewards.size() && hero->EvolveRewards[flag] != 0) {
        out.result = Result::Claimed;
        return out;
    }
    out.reward = RewardOf(code, star);
    if (out.reward.Quantity <= 0 || !profile.CanGetReward(out.reward)) {
        out.result = Result::NoReward;
        return out;
    }

    const ActionResult stored = PlayerAction::Run("evolve reward", [&] {
        if (!profile.AddReward(out.reward, AnalyticEnum::Action::EvoHero, true, true)) return false;
        // Looked up again after the grant, so the flag lands on the record the collection holds
        // now.
        Hero& claimed = *profile.Heroes->GetHero(code);
        if (claimed.EvolveRewards.size() <= flag) claimed.EvolveRewards.resize(flag + 1, 0);
        claimed.EvolveRewards[flag] = 1;
        profile.Heroes->Save(true);
        return true;
    });
    if (stored == ActionResult::Refused) {
        out.result = Result::NoReward;
        return out;
    }
    out.result = stored == ActionResult::Done ? Result::Done : Result::NotStored;
    return out;
}
