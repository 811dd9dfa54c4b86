/*
 * Turns a request for several levels into one priced purchase. Apply tests ownership and tables,
 * then the count, the level cap and the price, and leaves with the first failure before anything
 * is written. The payment, level, save and quest count then run inside one PlayerAction, and
 * listeners are told only once that has returned without a refusal.
 */
#include "game/data/HeroLevelUpAction.h"

#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/HeroesData.h"
#include "game/data/PlayerAction.h"
#include "game/data/QuestData.h"
#include "game/data/UserProfile.h"

HeroLevelUpAction::Outcome HeroLevelUpAction::Apply(UserProfile& profile, HERO code, int count) {
    Outcome out;
    const ConfigManager* cfg = ConfigManager::Peek();
    Hero* hero = profile.Heroes ? profile.Heroes->GetHero(code) : nullptr;
    const HeroConfig* row = hero ? hero->GetConfig() : nullptr;
    const HeroLevelUpConfig* prices = row && cfg && cfg->HeroSystemCfg
                                          ? cfg->HeroSystemCfg->GetLevelUpConfigByRarity(row->Rarity)
                                          : nullptr;
    if (!hero || hero->IsFake || !prices || !profile.Resources) return out;
    if (count <= 0) {
        out.result = Result::BadCount;
        return out;
    }
    // Reaching the cap exactly is allowed: at level 98 with cap 100, a count of 2 passes and 3 is
    // refused.
    if (hero->Level + count > hero->GetCurrentMaxLevel()) {
        out.result = Result::AtCap;
        return out;
    }
    out.paid = HeroCosts::LevelUp(*prices, hero->Level, count);
    RewardList cost;
    cost.Add("GOLD", -out.paid.gold);
    cost.Add("MOJO", -out.paid.mojo);
    if (!profile.CanGetReward(cost)) {
        out.result = Result::NotEnough;
        return out;
    }

    const ActionResult stored = PlayerAction::Run("hero level-up", [&] {
        if (!profile.AddReward(cost, AnalyticEnum::Action::LevelUpHero, true, true)) return false;
        // Looked up again because GetHero points into the Heroes vector, and a pointer taken
        // before AddReward would dangle if the vector grew.
        profile.Heroes->GetHero(code)->Level += count;
        profile.Heroes->Save(true);
        if (profile.QuestData) profile.QuestData->DoQuestAction(QUEST_ACTION::LEVELUP_HERO, count, true);
        return true;
    });
    if (stored == ActionResult::Refused) {
        out.result = Result::NotEnough;
        return out;
    }
    out.levels = count;
    out.result = stored == ActionResult::Done ? Result::Done : Result::NotStored;
    if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateHeroParameter.Raise(code);
    return out;
}
