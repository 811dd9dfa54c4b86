/*
 * Evolves one copy of a hero from a given star to the next, paying with stones, gold and other
 * copies of the same hero. Apply finds the hero and its rows, checks the copies, and plans the
 * resulting counts on a clone, so a failed check leaves the real record as it was. The price, the
 * planned copies, the refund and any quest or sale progress are then applied in that order inside
 * one PlayerAction::Run call. Listeners hear of it after that call, unless it was refused.
 * HasMaterials shares the lookup and the copy check with Apply.
 */
#include "game/data/HeroEvolveAction.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "game/config/ConfigLookup.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/HeroCosts.h"
#include "game/data/HeroesData.h"
#include "game/data/IAPData.h"
#include "game/data/PlayerAction.h"
#include "game/data/QuestData.h"
#include "game/data/SaleLegendData.h"
#include "game/data/UserProfile.h"

namespace {

constexpr int kLowestStar = 4;

std::shared_ptr<const HeroSystemConfig> Table() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->HeroSystemCfg : nullptr;
}

// Holds borrowed pointers. The evolve row lives in the table given to Find, so the caller must
// keep its shared pointer to that table while it uses the plan.
struct Plan {
    Hero* hero = nullptr;
    const HeroConfig* row = nullptr;
    const HeroEvolveConfig* evolve = nullptr;
    int rarity = 0;
};

// The owned hero, its row and the evolve row of star; null hero when not owned.
Plan Find(UserProfile& profile, HERO code, int star, const HeroSystemConfig* table) {
    Plan p;
    p.hero = profile.Heroes ? profile.Heroes->GetHero(code) : nullptr;
    if (!p.hero || p.hero->IsFake) {
        p.hero = nullptr;
        return p;
    }
    p.row = p.hero->GetConfig();
    p.evolve = table && star >= kLowestStar ? table->GetEvolveConfigByLevel(static_cast<EVOLVE_LEVEL>(star))
                                            : nullptr;
    p.rarity = p.row ? EnumToInt(p.row->Rarity) : 0;
    return p;
}

// One copy at star is the one that evolves and must exist besides the material. With a material
// cost of 2, material of the same star needs 3 copies there, while material of another star needs
// 2 copies at that star and 1 at this one.
bool MaterialsHeld(const Hero& hero, const HeroEvolveConfig& evolve, int star) {
    const int ml = EnumToInt(evolve.MaterialLevel);
    const int mc = evolve.MaterialCost;
    if (ml == star) return hero.GetMaterialCountByStar(star) >= mc + 1;
    return hero.GetMaterialCountByStar(ml) >= mc && hero.GetMaterialCountByStar(star) > 0;
}

// Lengthens the list with zeros when the star has no entry yet, so star must be at least 4. A
// later call that lengthens the list again invalidates the returned reference.
int& CopiesAt(Hero& hero, int star) {
    auto index = static_cast<std::size_t>(star - kLowestStar);
    if (hero.Materials.size() <= index) hero.Materials.resize(index + 1, 0);
    return hero.Materials[index];
}

}  // namespace

bool HeroEvolveAction::HasMaterials(UserProfile& profile, HERO code, int star) {
    std::shared_ptr<const HeroSystemConfig> table = Table();
    Plan p = Find(profile, code, star, table.get());
    // Looks at copies alone; gold and stones are checked in Apply, which can still answer
    // NotEnough after a true here.
    return p.hero && p.evolve && MaterialsHeld(*p.hero, *p.evolve, star);
}

HeroEvolveAction::Outcome HeroEvolveAction::Apply(UserProfile& profile, HERO code, int star) {
    Outcome out;
    std::shared_ptr<const HeroSystemConfig> table = Table();
    Plan p = Find(profile, code, star, table.get());
    if (!p.hero || !p.row || !profile.Resources) return out;
    out.star = p.hero->Star;
    // A star without a row (or past the last that evolves) and a rarity
    // without a price evolve nothing.
    if (!p.evolve || EnumToInt(p.evolve->EvolveLevel) > kMaxEvolveStar || p.rarity < 1 ||
        p.evolve->GoldByRarity.empty() || p.evolve->StoneByRarity.empty()) {
        // Logs just the case of a row within range and a valid rarity whose price lists are empty;
        // the other refusals are silent.
        if (p.evolve && p.rarity >= 1 && EnumToInt(p.evolve->EvolveLevel) <= kMaxEvolveStar)
            engine::LogWarning("[HeroEvolve] star " + std::to_string(star) + " has no price");
        out.result = Result::NoRow;
        return out;
    }
    const HeroEvolveConfig& evolve = *p.evolve;
    if (!MaterialsHeld(*p.hero, evolve, star)) {
        out.result = Result::NotEnough;
        return out;
    }
    RewardList cost;
    // Negative amounts make this a payment. Rarity 1 reads entry 0, and a list shorter than the
    // rarity gives its last entry.
    cost.Add("EVO_STONE", -ValueAtLevel(evolve.StoneByRarity, p.rarity - 1, 0));
    cost.Add("GOLD", -ValueAtLevel(evolve.GoldByRarity, p.rarity - 1, 0));
    // The copies afterwards, worked out on a copy of the record: one more at
    // star + 1, the spent ones gone, and from star 6 and 7 the spare copies
    // of stars 5 and up turned into their refund.
    Hero planned = p.hero->Clone();
    // For star 4 with material level 4 and cost 2, Materials {3} becomes {3, 1}, then {1, 1}, then
    // {0, 1}. The check above guarantees that neither subtraction goes below 0.
    CopiesAt(planned, star + 1) += 1;
    CopiesAt(planned, EnumToInt(evolve.MaterialLevel)) -= evolve.MaterialCost;
    CopiesAt(planned, star) -= 1;
    if (star == 6 || star == 7) {
        // Stops at star, so the copy just added at star + 1 is kept. After evolving star 6, counts
        // {0, 1, 1, 1} become {0, 0, 0, 1} with refunds for stars 5 and 6.
        for (int k = 5; k <= star; ++k) {
            int& held = CopiesAt(planned, k);
            if (held > 0) out.refund.Add(HeroCosts::EvolveRefund(*table, code, p.rarity, k, held));
            held = 0;
        }
    }
    // Cost and refund are both tested before anything changes. The refund is cleared on failure so
    // the outcome lists nothing that was not granted.
    if (!profile.CanGetReward(cost) || !profile.CanGetReward(out.refund)) {
        out.refund.Clear();
        out.result = Result::NotEnough;
        return out;
    }

    const ActionResult stored = PlayerAction::Run("hero evolve", [&] {
        if (!profile.AddReward(cost, AnalyticEnum::Action::EvoHero, true, true)) return false;
        Hero& hero = *profile.Heroes->GetHero(code);
        // Replaces the whole list with the plan, so any change to the copies made since the clone
        // would be lost. This is also why the refund, which may add copies, has to come later.
        hero.Materials = planned.Materials;
        // The hero rises just when the star it stands on evolves. A hero at star 6 that evolves a
        // star-5 copy stays at 6.
        if (hero.Star == star) hero.Star = star + 1;
        profile.Heroes->Save(true);
        // The refund's star-4 copies land on the record saved above.
        if (!out.refund.Empty()) profile.AddReward(out.refund, AnalyticEnum::Action::EvoHero, true, true);
        // Fetched again because the refund may have changed the collection since the last lookup.
        Hero& after = *profile.Heroes->GetHero(code);
        out.star = after.Star;
        if (code == HERO::LISA && after.Star >= 6 && profile.QuestData)
            profile.QuestData->DoQuestAction(QUEST_ACTION::EVOLVE_LISA, 1, true);
        // A legendary hero reaching star 5 or 6 opens that sale once per hero.
        if ((after.Star == 5 || after.Star == 6) && p.row->Rarity == RARITY::LEGENDARY && profile.IAP) {
            auto& unlocked = profile.IAP->dicUnlockSaleLegend;
            auto entry = unlocked.find(code);
            // The stored number is the last sale opened: 1 for star 5, 2 for star 6. Star 5 opens
            // when there is no entry or it is 0, star 6 when it is at most 1. A hero still at star
            // 5 that evolves another star-4 copy finds 1 and opens nothing.
            if (entry == unlocked.end() || entry->second <= after.Star - 5) {
                unlocked[code] = after.Star - 4;
                SaleLegendData sale;
                sale.packName = after.Star == 5 ? SHOP_PACK::Sale_Legend2 : SHOP_PACK::Sale_Legend3;
                sale.timeBegin = engine::Clock::Current()->Now();
                sale.heroName = code;
                sale.heroElement = p.row->Element;
                profile.IAP->listActiveSaleLegend.push_back(sale);
                profile.IAP->Save(true);
                out.sale = sale.packName;
            }
        }
        return true;
    });
    if (stored == ActionResult::Refused) {
        out.refund.Clear();
        out.result = Result::NotEnough;
        return out;
    }
    out.result = stored == ActionResult::Done ? Result::Done : Result::NotStored;
    // Also reached for NotStored, since memory already holds the evolved hero and views must show
    // it.
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->OnUpdateHeroParameter.Raise(HERO::TOTAL);
        hub->OnUpdateEvoInfo.Raise(code);
    }
    return out;
}
