/*
 * Exchanges picked hero copies for a refund computed from the configuration. Apply first turns the
 * picks into a negative cost, a count per hero and star, and a refund, then checks that the copies
 * are held and that no hero loses the copy at its own star. After that the cost, the refund and
 * the quest progress are applied inside one PlayerAction::Run call. A single invalid pick rejects
 * the whole request.
 */
#include "game/data/HeroDismissAction.h"

#include <map>
#include <utility>

#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/enums/EnumTraits.h"
#include "game/data/HeroesData.h"
#include "game/data/PlayerAction.h"
#include "game/data/QuestData.h"
#include "game/data/UserProfile.h"

RewardList HeroDismissAction::CopyRefund(const HeroSystemConfig& cfg, HERO hero, int star, bool remove) {
    const HeroConfig* row = cfg.GetHeroByName(hero);
    const HeroDismissConfig* refund = cfg.GetDismissCfg(static_cast<EVOLVE_LEVEL>(star));
    if (!row || !refund) return {};
    return RewardList(refund->GetRewardList(*row, remove));
}

HeroDismissAction::Outcome HeroDismissAction::Apply(UserProfile& profile, const RewardList& picks) {
    Outcome out;
    const ConfigManager* cm = ConfigManager::Peek();
    const HeroSystemConfig* cfg = cm ? cm->HeroSystemCfg.get() : nullptr;
    RewardList cost;
    std::map<std::pair<HERO, int>, std::int64_t> taken;
    for (const Reward& pick : picks.AllRewards()) {
        if (pick.Quantity <= 0) continue;
        HERO code = HERO::NONE;
        // Param carries the star, so a pick without it cannot be matched to a copy.
        if (pick.Type != REWARD_TYPE::HERO || !pick.Param || !EnumTryParse(pick.CodeName(), code)) {
            out.result = Result::NotHeld;
            return out;
        }
        cost.Add(pick.CodeName(), -pick.Quantity, pick.Param);
        // Sums repeated entries, so picks of 2 and 1 for the same hero and star are judged as 3
        // below.
        taken[{code, *pick.Param}] += pick.Quantity;
        if (cfg)
            for (int i = 0; i < pick.Quantity; ++i) out.refund.Add(CopyRefund(*cfg, code, *pick.Param));
    }
    if (cost.Empty()) return out;
    if (!profile.Heroes || !profile.CanGetReward(cost)) {
        out.result = Result::NotHeld;
        return out;
    }
    // The copy a hero stands on is never a spare one.
    for (const auto& [key, count] : taken) {
        const Hero* hero = profile.Heroes->GetHero(key.first);
        // With 3 copies at the hero's own star, taking 2 leaves 1 and passes, while taking 3
        // leaves 0 and is refused. Copies at other stars may go down to none.
        if (hero && key.second == hero->Star && hero->GetMaterialCountByStar(hero->Star) - count < 1) {
            out.result = Result::OwnCopy;
            return out;
        }
    }
    const ActionResult stored = PlayerAction::Run("hero dismissal", [&] {
        // The copies are taken first, so a refusal here ends the action before the refund is
        // granted.
        if (!profile.AddReward(cost, AnalyticEnum::Action::Other, true, true)) return false;
        if (!out.refund.Empty()) profile.AddReward(out.refund, AnalyticEnum::Action::Other, true, true);
        // Counts as one dismissal however many copies were picked.
        if (profile.QuestData) profile.QuestData->DoQuestAction(QUEST_ACTION::DISMISS, 1, true);
        return true;
    });
    if (stored == ActionResult::Refused) {
        out.result = Result::NotHeld;
        return out;
    }
    out.result = stored == ActionResult::Done ? Result::Done : Result::NotStored;
    return out;
}
