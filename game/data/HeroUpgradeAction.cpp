/*
 * Sells levels of a hero's upgrade slots. Look reads a slot's lock, level and cap from the hero
 * and its evolve row, and Apply relies on it before pricing the purchase from the slot's present
 * level. QuestCounts splits the purchase over the quests it counts for. Payment, slot level, save
 * and quests then share one PlayerAction, and the parameter event follows.
 */
#include "game/data/HeroUpgradeAction.h"

#include <algorithm>

#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/HeroCosts.h"
#include "game/data/HeroesData.h"
#include "game/data/PlayerAction.h"
#include "game/data/QuestData.h"
#include "game/data/UserProfile.h"

namespace {

const HeroSystemConfig* Table() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->HeroSystemCfg.get() : nullptr;
}

}  // namespace

// Without an evolve or hero row the slot stays closed with cap 0, though its level is still filled
// in. A slot the saved list doesn't reach yet reads as level 0.
HeroUpgradeAction::Slot HeroUpgradeAction::Look(const Hero& hero, bool set2, int index) {
    Slot out;
    const HeroSystemConfig* table = Table();
    const HeroConfig* row = hero.GetConfig();
    const HeroEvolveConfig* evolve = table ? table->GetEvolveConfigByLevel(hero.EvolveLevel()) : nullptr;
    const std::vector<int>& levels = set2 ? hero.Upgrade2Level : hero.UpgradeLevel;
    if (index >= 0 && static_cast<std::size_t>(index) < levels.size())
        out.level = levels[static_cast<std::size_t>(index)];
    if (!evolve || !row) return out;
    out.open = index >= 0 && index < (set2 ? evolve->UnlockUpgrade2 : evolve->UnlockUpgrade);
    // Rarity 1 reads the first cap, and a rarity past the list takes the last one: with 5 caps,
    // rarity 7 gives r = 6, cut to index 4.
    const int r = static_cast<int>(row->Rarity) - 1;
    if (r >= 0 && !evolve->UpgradeCapByRarity.empty())
        out.cap = evolve->UpgradeCapByRarity[std::min<std::size_t>(static_cast<std::size_t>(r),
                                                                   evolve->UpgradeCapByRarity.size() - 1)];
    return out;
}

std::map<QUEST_ACTION, int> HeroUpgradeAction::QuestCounts(const Hero& hero, int count) {
    std::map<QUEST_ACTION, int> out{{QUEST_ACTION::UPGRADE_HERO, count}};
    // The threshold quests count no more than the levels the hero stands above the threshold. At
    // level 503 a purchase of 10 counts 3; at exactly 500 the entry exists with 0.
    if (hero.Level >= 500) out[QUEST_ACTION::UPGRADE_HERO_500ABOVE] = std::min(count, hero.Level - 500);
    if (hero.Level >= 600) out[QUEST_ACTION::UPGRADE_HERO_600ABOVE] = std::min(count, hero.Level - 600);
    const HeroConfig* row = hero.GetConfig();
    if (row && row->Rarity == RARITY::EPIC && hero.Star > 4) out[QUEST_ACTION::UPGRADE_HERO_EPIC5] = count;
    return out;
}

HeroUpgradeAction::Outcome HeroUpgradeAction::Apply(UserProfile& profile, HERO code, bool set2, int index,
                                                    int count) {
    Outcome out;
    const HeroSystemConfig* table = Table();
    Hero* hero = profile.Heroes ? profile.Heroes->GetHero(code) : nullptr;
    const HeroConfig* row = hero ? hero->GetConfig() : nullptr;
    if (!hero || hero->IsFake || !row || !table || !profile.Resources) return out;
    // The configured list sets the valid slots, not the saved one, which may be shorter.
    const std::size_t slots = (set2 ? row->UpgradeList2 : row->UpgradeList).size();
    if (count <= 0 || index < 0 || static_cast<std::size_t>(index) >= slots) {
        out.result = Result::BadCount;
        return out;
    }
    const Slot slot = Look(*hero, set2, index);
    if (!slot.open) {
        out.result = Result::Locked;
        return out;
    }
    if (slot.level + count > slot.cap) {
        out.result = Result::AtCap;
        return out;
    }
    // Cost rows are numbered from 1, slots from 0.
    const HeroUpgradeCost* prices = table->GetUpgradeCostByIndex(index + 1);
    if (!prices) return out;
    out.paid = HeroCosts::Upgrade(*prices, static_cast<int>(row->Rarity), set2, slot.level, count);
    RewardList cost;
    cost.Add(HeroCosts::ElementPoint(*hero), -out.paid);
    if (!profile.CanGetReward(cost)) {
        out.result = Result::NotEnough;
        return out;
    }
    // Worked out before the transaction; it depends on hero level, star and rarity, none of which
    // the slot purchase itself changes.
    const std::map<QUEST_ACTION, int> quests = QuestCounts(*hero, count);
    const ActionResult stored = PlayerAction::Run("hero upgrade", [&] {
        if (!profile.AddReward(cost, AnalyticEnum::Action::UpgradeHero, true, true)) return false;
        std::vector<int>& saved =
            set2 ? profile.Heroes->GetHero(code)->Upgrade2Level : profile.Heroes->GetHero(code)->UpgradeLevel;
        // Grows a short saved list with zeros, so a first purchase in slot 3 of an empty list
        // gives {0, 0, 0, count}.
        if (saved.size() <= static_cast<std::size_t>(index))
            saved.resize(static_cast<std::size_t>(index) + 1, 0);
        saved[static_cast<std::size_t>(index)] += count;
        profile.Heroes->Save(true);
        if (profile.QuestData) profile.QuestData->DoQuestAction(quests, true);
        return true;
    });
    if (stored == ActionResult::Refused) {
        out.result = Result::NotEnough;
        return out;
    }
    out.result = stored == ActionResult::Done ? Result::Done : Result::NotStored;
    if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateHeroParameter.Raise(code);
    return out;
}
