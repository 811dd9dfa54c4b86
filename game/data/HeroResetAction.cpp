/*
 * Prices a hero reset and carries it out. Preview works out the refund and the gem price without
 * changing anything, and Apply calls it again on the saved record, so both follow the same rules.
 * Refund and price then go through one reward list, and the record is cut back in the same
 * PlayerAction.
 */
#include "game/data/HeroResetAction.h"

#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/HeroCosts.h"
#include "game/data/HeroesData.h"
#include "game/data/PlayerAction.h"
#include "game/data/UserProfile.h"

namespace {

const HeroSystemConfig* Table() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->HeroSystemCfg.get() : nullptr;
}

}  // namespace

std::int64_t HeroResetAction::Price(const Hero& hero) {
    const HeroSystemConfig* table = Table();
    const HeroConfig* row = hero.GetConfig();
    if (!table || !row) return 0;
    const auto r = static_cast<std::size_t>(row->Rarity);
    // The rarity is the index itself, with no offset. A negative value would wrap to a huge one
    // and end in this branch too.
    if (r >= table->ResetGemCostByRarity.size()) {
        Hero::WarnOutside(hero.CodeName, "ResetGemCostByRarity", static_cast<long long>(r),
                          table->ResetGemCostByRarity.size());
        return 0;
    }
    return table->ResetGemCostByRarity[r];
}

HeroResetAction::Outcome HeroResetAction::Preview(const Hero& hero) {
    Outcome out;
    const HeroSystemConfig* table = Table();
    if (!table || !hero.GetConfig() || !hero.CanReset()) return out;
    out.refund = HeroCosts::ResetRefund(*table, hero);
    out.gems = Price(hero);
    out.result = Result::Done;
    return out;
}

HeroResetAction::Outcome HeroResetAction::Apply(UserProfile& profile, HERO code) {
    Hero* hero = profile.Heroes ? profile.Heroes->GetHero(code) : nullptr;
    if (!hero || !profile.Resources) return {};
    Outcome out = Preview(*hero);
    if (!out.Ok()) return out;
    // The price goes into a clone so that out.refund still lists only what is given back.
    RewardList payment = out.refund.Clone();
    payment.Add("GEM", -out.gems);
    if (!profile.CanGetReward(payment)) {
        out.result = Result::NotEnough;
        return out;
    }
    const ActionResult stored = PlayerAction::Run("hero reset", [&] {
        if (!profile.AddReward(payment, AnalyticEnum::Action::ResetHero, true, true)) return false;
        Hero& saved = *profile.Heroes->GetHero(code);
        saved.Star = 4;
        saved.Level = 1;
        for (int& l : saved.UpgradeLevel) l = 0;
        for (int& l : saved.Upgrade2Level) l = 0;
        // Keeps only the first entry, the copies at the lowest evolve star: {3, 1, 2} becomes {3}.
        // An empty list stays empty.
        if (saved.Materials.size() > 1) saved.Materials.resize(1);
        profile.Heroes->Save(true);
        return true;
    });
    if (stored == ActionResult::Refused) {
        out.result = Result::NotEnough;
        return out;
    }
    out.result = stored == ActionResult::Done ? Result::Done : Result::NotStored;
    // Raised after the record is rewritten, so listeners that read the hero see the reset values.
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->OnUpdateHeroParameter.Raise(code);
        hub->OnUpdateEvoInfo.Raise(code);
    }
    return out;
}
