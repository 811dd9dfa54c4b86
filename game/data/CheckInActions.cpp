/*
 * Pays check-in rewards for the daily round, the new-user and returned-user series and the newbie
 * event. A claim first tests the saved progress, then looks up the day's reward in the check-in
 * table, and hands both the reward and a small function that marks the day to Pay. Pay runs grant,
 * mark and save as one player action. An empty result means nothing was claimed, whether the day,
 * the table or the grant was the reason.
 */
#include "game/data/CheckInActions.h"

#include "game/config/CheckinRewardConfig.h"
#include "game/config/ConfigManager.h"
#include "game/core/Utils.h"
#include "game/data/OtherData.h"
#include "game/data/PlayerAction.h"
#include "game/data/UserProfile.h"

namespace {

const CheckinRewardConfig* Table() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->CheckinRewardCfg.get() : nullptr;
}

// Turns a table row into a grantable reward and passes a missing row on as empty, so that the
// claims can stop before Pay.
std::optional<Reward> From(const std::optional<ConfigReward>& c) {
    if (!c) return std::nullopt;
    return Reward(*c);
}

// Grants the checked reward and applies `mark` in one transaction.
template <typename Mark>
std::optional<Reward> Pay(UserProfile& p, const Reward& reward, const char* name, Mark&& mark) {
    if (!p.CanGetReward(reward)) return std::nullopt;
    const ActionResult r = PlayerAction::Run(name, [&] {
        // The grant goes before the mark: when it is refused, the day stays claimable and nothing
        // is saved here.
        if (!p.AddReward(reward, AnalyticEnum::Action::CheckIn)) return false;
        mark();
        p.Other->Save(true);
        return true;
    });
    if (!Applied(r)) return std::nullopt;
    return reward;
}

}  // namespace

std::optional<Reward> CheckInActions::DailyReward(int day) {
    const CheckinRewardConfig* t = Table();
    return t ? From(t->GetDailyReward(day)) : std::nullopt;
}

std::optional<Reward> CheckInActions::SeriesReward(Series series, int day) {
    const CheckinRewardConfig* t = Table();
    if (!t) return std::nullopt;
    return From(series == Series::NewUser ? t->GetNewbieReward(day) : t->GetReturnPlayerReward(day));
}

std::optional<Reward> CheckInActions::NewbieEventReward(int day) {
    const CheckinRewardConfig* t = Table();
    return t ? From(t->GetNewbieEventReward(day)) : std::nullopt;
}

int CheckInActions::DailyDays() {
    const CheckinRewardConfig* t = Table();
    return t ? static_cast<int>(t->DailyRewardCodeName.size()) : 0;
}

int CheckInActions::NewbieEventDays() {
    const CheckinRewardConfig* t = Table();
    return t ? static_cast<int>(t->NewbieEventCodename.size()) : 0;
}

std::optional<Reward> CheckInActions::ClaimDaily(UserProfile& p, int day) {
    // The day must equal the saved index, so a repeated call for the same day finds the index
    // moved on and gets nothing.
    if (!p.Other || p.Other->DailyRewardLeft == 0 || day != p.Other->DailyRewardIndex) return std::nullopt;
    const std::optional<Reward> reward = DailyReward(day);
    if (!reward) return std::nullopt;
    const int days = DailyDays();
    return Pay(p, *reward, "daily check-in", [&] {
        OtherData& o = *p.Other;
        // With seven days configured, claiming day 2 moves the index to 3 and claiming day 6
        // returns it to 0.
        o.DailyRewardIndex = day + 1 >= days ? 0 : day + 1;
        --o.DailyRewardLeft;
    });
}

std::optional<Reward> CheckInActions::ClaimSeries(UserProfile& p, Series series, int day) {
    if (!p.Other) return std::nullopt;
    // A reference into the profile's own data, so the mark below changes the states that Pay then
    // saves.
    std::vector<CLAIM_STATE>& states =
        series == Series::NewUser ? p.Other->NewbieRewardStates : p.Other->ReturnedRewardStates;
    if (day < 0 || day >= static_cast<int>(states.size()) || states[day] != CLAIM_STATE::CLAIMABLE)
        return std::nullopt;
    const std::optional<Reward> reward = SeriesReward(series, day);
    if (!reward) return std::nullopt;
    return Pay(p, *reward, series == Series::NewUser ? "new-user check-in" : "returned-user check-in", [&] {
        states[day] = CLAIM_STATE::CLAIMED;
        const std::size_t next = static_cast<std::size_t>(day) + 1;
        // Only a neighbour in LOCKED_CLAIMABLE opens; one in any other state keeps it, and the
        // last day has no neighbour to look at.
        if (next < states.size() && states[next] == CLAIM_STATE::LOCKED_CLAIMABLE)
            states[next] = CLAIM_STATE::CLAIMABLE;
    });
}

std::optional<Reward> CheckInActions::ClaimNewbieEventDay(UserProfile& p, int day) {
    // Days can be claimed late and in any order, because each has its own flag and only days after
    // today's index are turned away.
    if (!p.Other || day < 0 || day >= NewbieEventDays() || day > p.Other->GetDayIndex() ||
        Utils::CheckFlag(p.Other->NewbieEventCheckinIndex, day))
        return std::nullopt;
    const std::optional<Reward> reward = NewbieEventReward(day);
    if (!reward) return std::nullopt;
    return Pay(p, *reward, "newbie event day", [&] {
        p.Other->NewbieEventCheckinIndex = Utils::RaiseFlag(p.Other->NewbieEventCheckinIndex, day);
    });
}
