#include "game/data/HeroLevelUpAction.h"

#include "engine/platform/Log.h"
#include "engine/storage/PrefsTransaction.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/HeroesData.h"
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

    engine::PrefsTransaction tx;
    if (!profile.AddReward(cost, AnalyticEnum::Action::LevelUpHero, true, true)) {
        tx.Rollback();
        out.result = Result::NotEnough;
        return out;
    }
    hero = profile.Heroes->GetHero(code);
    hero->Level += count;
    profile.Heroes->Save(true);
    if (profile.QuestData) profile.QuestData->DoQuestAction(QUEST_ACTION::LEVELUP_HERO, count, true);
    out.levels = count;
    out.result = Result::Done;
    if (!tx.Commit()) {
        engine::LogWarning("[HeroLevelUp] " + EnumToString(code) + ": the level-up was not stored");
        out.result = Result::NotStored;
    }
    if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateHeroParameter.Raise(code);
    return out;
}
