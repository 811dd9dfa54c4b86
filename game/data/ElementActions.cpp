/*
 * Runs the element mode's tries, purchases, sweeps, fights and payouts on the user's
 * ElementTeamData. The purchases, sweeps and fights test their conditions first and return a
 * Refusal, then make their changes inside a PlayerAction::Run callback, where returning false
 * reports failure. A fight takes two calls: Challenge spends the try, and Win later pays the
 * rewards and may open the next stage. The try count and its time stamp work as a pair, so code
 * that changes one has to consider the other.
 */
#include "game/data/ElementActions.h"

#include <algorithm>
#include <string>

#include "engine/storage/PrefsTransaction.h"
#include "game/config/ConfigManager.h"
#include "game/config/ElementModeConfig.h"
#include "game/config/enums/QUEST_ACTION.h"
#include "game/data/BattlePassData.h"
#include "game/data/ElementTeamData.h"
#include "game/data/PlayerAction.h"
#include "game/data/QuestData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/online/AnalyticEnum.h"

namespace {
// Null also when the config is not loaded, which callers report as NoStage.
const ElementData* Row(int stage) {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg && cfg->configElement ? cfg->configElement->GetStage(stage) : nullptr;
}

// Leaves result at its default, so a refusal made here also reads as not applied.
ElementActions::Outcome Refused(ElementActions::Refusal why) {
    ElementActions::Outcome out;
    out.refusal = why;
    return out;
}

// The fight or sweep counts for the daily quests and the pass.
void CountBattle(UserProfile& user) {
    // Either part may be absent from the profile; the battle then counts only for the other.
    if (user.QuestData) user.QuestData->DoQuestAction(QUEST_ACTION::ELEMENT_BATTLE, 1, true);
    if (user.BattlePass) user.BattlePass->DoAction(QUEST_ACTION::ELEMENT_BATTLE);
}

void RefreshBadge() {
    if (UserDataLinks::RefreshBadge) UserDataLinks::RefreshBadge(ShortcutType::Element);
}
}  // namespace

// With 0 tries, a stamp of 10:00 and now 11:40, one try comes back and the stamp becomes 11:00. A
// clock set back before the stamp gives nothing.
bool ElementActions::Regenerate(ElementTeamData& team, engine::DateTime now) {
    bool changed = false;
    while (team.countFight < kMaxTries && (now - team.timeLastFight).TotalHours() >= 1.0) {
        team.countFight += 1;
        // Moving by one hour instead of to now keeps the 40 minutes already waited towards the
        // next try.
        team.timeLastFight = team.timeLastFight.AddHours(1);
        changed = true;
    }
    if (!changed) return false;
    team.Save(true);
    RefreshBadge();
    return true;
}

// The result is zero or negative when an hour has already passed and Regenerate has not run yet.
std::optional<engine::TimeSpan> ElementActions::UntilNextTry(const ElementTeamData& team,
                                                             engine::DateTime now) {
    if (team.countFight >= kMaxTries) return std::nullopt;
    return team.timeLastFight.AddHours(1) - now;
}

std::optional<int> ElementActions::SecondsUntilFull(const ElementTeamData& team, engine::DateTime now) {
    if (team.countFight >= kMaxTries) return std::nullopt;
    // With 1 try and a stamp of 10:00 the tries are full at 12:00, so at 11:30 this gives 1800
    // seconds. A negative count is treated as 0.
    const engine::DateTime full = team.timeLastFight.AddHours(kMaxTries - std::max(0, team.countFight));
    return std::max(0, static_cast<int>((full - now).TotalSeconds()));
}

void ElementActions::SpendTry(ElementTeamData& team, engine::DateTime now) {
    // While the tries are full the stamp stands still and may be hours old. Without this reset the
    // next Regenerate would hand the spent try straight back. Below the maximum the stamp stays,
    // so the running hour is not lost.
    if (team.countFight >= kMaxTries) team.timeLastFight = now;
    team.countFight -= 1;
    team.Save(true);
}

ElementActions::Outcome ElementActions::BuyTry(UserProfile& user) {
    ElementTeamData* team = user.ElementMode.get();
    if (!team) return Refused(Refusal::NoPart);
    if (team->countFight >= kMaxTries) return Refused(Refusal::FullTries);
    if (team->countBuy >= kMaxBuys) return Refused(Refusal::MaxBuys);
    Outcome out;
    // Set before the currency check, so a NoCurrency outcome still tells the view the price. The
    // first purchase costs 50 and the fifth, with countBuy at 4, costs 250.
    out.price = Reward("GEM", BuyPrice(team->countBuy));
    // A charge is a reward with a negative quantity, so it goes through the same check and booking
    // as a gain.
    const Reward cost("GEM", -out.price.Quantity);
    if (!user.CanGetReward(cost)) {
        out.refusal = Refusal::NoCurrency;
        return out;
    }
    out.result = PlayerAction::Run("element try purchase", [&] {
        // The payment comes first: if it fails, neither counter has been touched.
        if (!user.AddReward(cost, AnalyticEnum::Action::DailyBoss, true, true)) return false;
        team->countBuy += 1;
        team->countFight += 1;
        team->Save(true);
        return true;
    });
    out.refusal = Applied(out.result) ? Refusal::None : Refusal::NoCurrency;
    if (Applied(out.result)) RefreshBadge();
    return out;
}

ElementActions::Outcome ElementActions::Sweep(UserProfile& user, ZONE zone, int stage, engine::DateTime now) {
    ElementTeamData* team = user.ElementMode.get();
    if (!team) return Refused(Refusal::NoPart);
    const ElementData* row = Row(stage);
    if (!row) return Refused(Refusal::NoStage);
    // The stage equal to Unlocked is the current one and not yet beaten. With Unlocked at 3,
    // stages 0 to 2 can be swept.
    if (stage >= Unlocked(*team, zone)) return Refused(Refusal::NotBeaten);
    if (team->countFight <= 0) return Refused(Refusal::NoTries);
    Outcome out;
    out.rewards = RewardsOf(zone, *row, IsDouble(*team, zone, stage));
    out.result = PlayerAction::Run("element sweep", [&] {
        // Checked before SpendTry, so a refusal here leaves the try count and the stamp as they
        // were.
        if (!user.CanGetReward(out.rewards)) return false;
        SpendTry(*team, now);
        user.AddReward(out.rewards, AnalyticEnum::Action::DailyBoss, true, true);
        CountBattle(user);
        return true;
    });
    out.refusal = Applied(out.result) ? Refusal::None : Refusal::NoCurrency;
    if (Applied(out.result)) RefreshBadge();
    return out;
}

ElementActions::Outcome ElementActions::Challenge(UserProfile& user, ZONE zone, int stage,
                                                  engine::DateTime now) {
    ElementTeamData* team = user.ElementMode.get();
    if (!team) return Refused(Refusal::NoPart);
    if (!Row(stage)) return Refused(Refusal::NoStage);
    // Unlike a sweep, the current stage is allowed: with Unlocked at 3, stages 0 to 3 can be
    // fought.
    if (stage > Unlocked(*team, zone)) return Refused(Refusal::NotBeaten);
    if (team->countFight <= 0) return Refused(Refusal::NoTries);
    auto members = team->ElementFormation.find(zone);
    // A zone without a formation, or one whose units are all NONE, counts as having no team.
    const bool anyHero = members != team->ElementFormation.end() &&
                         std::any_of(members->second.begin(), members->second.end(),
                                     [](const FormationUnit& u) { return u.CodeName != HERO::NONE; });
    if (!anyHero) return Refused(Refusal::NoTeam);
    Outcome out;
    out.result = PlayerAction::Run("element challenge", [&] {
        SpendTry(*team, now);
        CountBattle(user);
        return true;
    });
    out.refusal = Refusal::None;
    RefreshBadge();
    return out;
}

// Neither checks nor spends a try, because Challenge has already taken it when the fight began.
ElementActions::Outcome ElementActions::Win(UserProfile& user, ZONE zone, int stage) {
    ElementTeamData* team = user.ElementMode.get();
    if (!team) return Refused(Refusal::NoPart);
    const ElementData* row = Row(stage);
    if (!row) return Refused(Refusal::NoStage);
    if (stage > Unlocked(*team, zone)) return Refused(Refusal::NotBeaten);
    Outcome out;
    out.rewards = RewardsOf(zone, *row, IsDouble(*team, zone, stage));
    out.result = PlayerAction::Run("element win", [&] {
        if (!user.CanGetReward(out.rewards)) return false;
        // With Unlocked at 3, winning stage 3 stores 4, while winning stage 1 again pays but
        // leaves the progress alone.
        if (stage == Unlocked(*team, zone)) {
            team->StageUnlock[zone] = stage + 1;
            team->Save(true);
            out.unlocked = true;
        }
        user.AddReward(out.rewards, AnalyticEnum::Action::DailyBoss, true, true);
        return true;
    });
    out.refusal = Applied(out.result) ? Refusal::None : Refusal::NoCurrency;
    // The callback may have set the flag before the transaction failed, so it is cleared to keep
    // the view from announcing a stage.
    if (!Applied(out.result)) out.unlocked = false;
    return out;
}

ElementActions::Outcome ElementActions::BuyRefresh(UserProfile& user) {
    if (!user.ElementMode) return Refused(Refusal::NoPart);
    Outcome out;
    out.price = Reward("GEM", kRefreshPrice);
    const Reward cost("GEM", -kRefreshPrice);
    if (!user.CanGetReward(cost)) {
        out.refusal = Refusal::NoCurrency;
        return out;
    }
    // Payment and new flags share one transaction, and a failed payment returns before anything is
    // rolled.
    out.result = PlayerAction::Run("element re-roll", [&] {
        if (!user.AddReward(cost, AnalyticEnum::Action::DailyBoss, true, true)) return false;
        Refresh(user);
        return true;
    });
    out.refusal = Applied(out.result) ? Refusal::None : Refusal::NoCurrency;
    return out;
}

void ElementActions::Refresh(UserProfile& user) {
    if (!user.ElementMode) return;
    // The roll only changes memory as far as the team is concerned, so the save has to follow it.
    user.RefreshX2Reward();
    user.ElementMode->Save(true);
}

RewardList ElementActions::RewardsOf(ZONE zone, const ElementData& row, bool doubled) {
    // With RewardGold 100 and RewardElement 5, a doubled stage pays 200 and 10. The casts come
    // before the multiplication, so the doubling is done in 64 bits.
    const int k = doubled ? 2 : 1;
    RewardList list;
    list.Add("GOLD", static_cast<std::int64_t>(row.RewardGold) * k);
    list.Add(std::string(EnumName(zone)) + "_POINT", static_cast<std::int64_t>(row.RewardElement) * k);
    return list;
}

bool ElementActions::IsDouble(const ElementTeamData& team, ZONE zone, int stage) {
    auto flags = team.X2Reward.find(zone);
    // The sign test must come first: a negative stage cast to size_t would become a huge index.
    return stage >= 0 && flags != team.X2Reward.end() &&
           static_cast<std::size_t>(stage) < flags->second.size() &&
           flags->second[static_cast<std::size_t>(stage)];
}

int ElementActions::Unlocked(const ElementTeamData& team, ZONE zone) {
    auto it = team.StageUnlock.find(zone);
    // At 0 only stage 0 can be challenged and nothing can be swept.
    return it == team.StageUnlock.end() ? 0 : it->second;
}
