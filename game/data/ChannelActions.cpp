/*
 * Looks up, prices and changes a hero's channel slots, each of which holds a supporter's code and
 * an upgrade level in two parallel lists. A change first checks hero, slot and price against the
 * live profile, then edits the heroes and saves them inside one PlayerAction::Run, and finally
 * raises the hero-parameter event. A link is stored twice, as the supporter's code in the target's
 * slot and as IsChanneledByOther on the supporter, so both must change together. Limits and prices
 * come from the hero system table, and the lookups fall back to fixed values when it is not
 * loaded.
 */
#include "game/data/ChannelActions.h"

#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/FormationData.h"
#include "game/data/HeroCosts.h"
#include "game/data/HeroesData.h"
#include "game/data/PlayerAction.h"
#include "game/data/UserProfile.h"

namespace {

const HeroSystemConfig* Table() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->HeroSystemCfg.get() : nullptr;
}

// Both slot lists reach the slot (an old record may hold shorter ones).
void Widen(Hero& hero, int slot) {
    // Lists only grow, and new places get NONE and level 0: slot 2 on a list of one entry makes it
    // three long. The slot must not be negative, since callers index with it right afterwards.
    const auto n = static_cast<std::size_t>(slot) + 1;
    if (hero.ListChannel.size() < n) hero.ListChannel.resize(n, HERO::NONE);
    if (hero.ListChannelLevel.size() < n) hero.ListChannelLevel.resize(n, 0);
}

void Announce() {
    if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateHeroParameter.Raise(HERO::TOTAL);
}

}  // namespace

// Looks only at the supporter's own state and the campaign formation; whether the target's slot is
// open and empty is checked by Place. A profile without formation data sets no formation limit.
bool ChannelActions::CanSupport(const UserProfile& profile, const Hero& target, const Hero& supporter) {
    if (supporter.IsFake || supporter.IsChanneledByOther || supporter.CodeName == target.CodeName)
        return false;
    if (supporter.HasChanneling() || supporter.Star < 5) return false;
    return !(profile.Formation && profile.Formation->CheckCampaignFormationContainHero(supporter.CodeName));
}

// With no table or no row for the hero's evolve level the count is 0, which makes Place reject
// every slot.
int ChannelActions::OpenSlots(const Hero& hero) {
    const HeroSystemConfig* table = Table();
    const HeroEvolveConfig* evolve = table ? table->GetEvolveConfigByLevel(hero.EvolveLevel()) : nullptr;
    return evolve ? evolve->UnlockChannel : 0;
}

// A list too short for the slot reads as level 0, the same value Widen would fill in, so the level
// can be asked for before the lists have grown.
int ChannelActions::SlotLevel(const Hero& hero, int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= hero.ListChannelLevel.size()) return 0;
    return hero.ListChannelLevel[static_cast<std::size_t>(slot)];
}

float ChannelActions::LevelBonus(int level) {
    const HeroSystemConfig* table = Table();
    if (!table || level < 0 || static_cast<std::size_t>(level) >= table->UpgradeChannelBonus.size()) return 0;
    return table->UpgradeChannelBonus[static_cast<std::size_t>(level)];
}

std::int64_t ChannelActions::LevelCost(int level) {
    const HeroSystemConfig* table = Table();
    // A level can be paid for only if a next bonus exists and it has a cost entry. With five
    // bonuses, level 3 costs UpgradeChannelCost[3] and level 4 gives -1, which Upgrade reports as
    // AtTop.
    if (!table || level < 0 || level + 1 >= static_cast<int>(table->UpgradeChannelBonus.size()) ||
        static_cast<std::size_t>(level) >= table->UpgradeChannelCost.size())
        return -1;
    return table->UpgradeChannelCost[static_cast<std::size_t>(level)];
}

ChannelActions::Result ChannelActions::Upgrade(UserProfile& profile, HERO code, int slot) {
    Hero* hero = profile.Heroes ? profile.Heroes->GetHero(code) : nullptr;
    // The slot must already exist in ListChannel, while Place goes by OpenSlots and may lengthen
    // the list. The level list may still be the shorter one here, which is why the transaction
    // widens before it indexes.
    if (!hero || hero->IsFake || slot < 0 || slot >= static_cast<int>(hero->ListChannel.size()))
        return Result::Invalid;
    const std::int64_t price = LevelCost(SlotLevel(*hero, slot));
    if (price < 0) return Result::AtTop;
    RewardList cost;
    // The price is added as a negative reward, so CanGetReward tells whether the hero's element
    // points cover it.
    cost.Add(HeroCosts::ElementPoint(*hero), -price);
    if (!profile.CanGetReward(cost)) return Result::NotEnough;
    const ActionResult stored = PlayerAction::Run("channel upgrade", [&] {
        // Payment comes first: if it is refused the level has not been touched, and the action
        // ends as Refused.
        if (!profile.AddReward(cost, AnalyticEnum::Action::Channel, true, true)) return false;
        Hero& saved = *profile.Heroes->GetHero(code);
        Widen(saved, slot);
        saved.ListChannelLevel[static_cast<std::size_t>(slot)] += 1;
        profile.Heroes->Save(true);
        return true;
    });
    if (stored == ActionResult::Refused) return Result::NotEnough;
    // Raised for this hero alone, and also when the store refused the transaction, because memory
    // then holds the new level.
    if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateHeroParameter.Raise(code);
    return stored == ActionResult::Done ? Result::Done : Result::NotStored;
}

ChannelActions::Result ChannelActions::Place(UserProfile& profile, HERO code, int slot, HERO supporterCode) {
    Hero* target = profile.Heroes ? profile.Heroes->GetHero(code) : nullptr;
    Hero* supporter = profile.Heroes ? profile.Heroes->GetHero(supporterCode) : nullptr;
    if (!target || !supporter || target->IsFake || slot < 0 || slot >= OpenSlots(*target))
        return Result::Invalid;
    // A slot beyond the end of the list counts as empty, so an open slot that was never used
    // passes.
    if (static_cast<std::size_t>(slot) < target->ListChannel.size() &&
        target->ListChannel[static_cast<std::size_t>(slot)] != HERO::NONE)
        return Result::Invalid;
    if (!CanSupport(profile, *target, *supporter)) return Result::Invalid;
    const ActionResult stored = PlayerAction::Run("channel place", [&] {
        Hero& saved = *profile.Heroes->GetHero(code);
        Widen(saved, slot);
        saved.ListChannel[static_cast<std::size_t>(slot)] = supporterCode;
        // Set in the same action as the slot; without it CanSupport would accept this hero for a
        // second slot.
        profile.Heroes->GetHero(supporterCode)->IsChanneledByOther = true;
        profile.Heroes->Save(true);
        return true;
    });
    Announce();
    return stored == ActionResult::Done ? Result::Done : Result::NotStored;
}

ChannelActions::Result ChannelActions::Stop(UserProfile& profile, HERO code, int slot) {
    Hero* target = profile.Heroes ? profile.Heroes->GetHero(code) : nullptr;
    if (!target || slot < 0 || static_cast<std::size_t>(slot) >= target->ListChannel.size())
        return Result::Invalid;
    // The code is copied before the slot is cleared, as it is needed afterwards to find the
    // supporter and release it.
    const HERO supporter = target->ListChannel[static_cast<std::size_t>(slot)];
    if (supporter == HERO::NONE) return Result::Invalid;
    const HeroSystemConfig* table = Table();
    RewardList cost;
    cost.Add("GEM", -(table ? table->RemoveChannelCost : 0));
    if (!profile.CanGetReward(cost)) return Result::NotEnough;
    const ActionResult stored = PlayerAction::Run("channel stop", [&] {
        if (!profile.AddReward(cost, AnalyticEnum::Action::Channel, true, true)) return false;
        profile.Heroes->GetHero(code)->ListChannel[static_cast<std::size_t>(slot)] = HERO::NONE;
        // The supporter may no longer be among the heroes; the slot is emptied all the same.
        if (Hero* owned = profile.Heroes->GetHero(supporter)) owned->IsChanneledByOther = false;
        profile.Heroes->Save(true);
        return true;
    });
    if (stored == ActionResult::Refused) return Result::NotEnough;
    Announce();
    return stored == ActionResult::Done ? Result::Done : Result::NotStored;
}
