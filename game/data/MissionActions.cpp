/*
 * Carries out the changes to the mission board, from drawing a mission to collecting or discarding
 * it. Actions on one mission first find it again in the live list by value. Checks come first,
 * then the list is copied, a PrefsTransaction opened, the data changed and saved, and the whole
 * committed. If the commit fails the copied list is put back, and reminders and the badge are
 * touched only after it succeeds.
 */
#include "game/data/MissionActions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/platform/Log.h"
#include "engine/storage/PrefsTransaction.h"
#include "game/config/ConfigManager.h"
#include "game/config/ConfigMissionManager.h"
#include "game/config/enums/EnumTraits.h"
#include "game/core/GameClock.h"
#include "game/data/HeroesData.h"
#include "game/data/MissionData.h"
#include "game/data/QuestData.h"
#include "game/data/Reminders.h"
#include "game/data/ResourceData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"

namespace {

// The reward list Refresh draws from; cards 1 to 3 draw from lists 0 to 2.
constexpr int kRandomRewardList = 3;
constexpr const char* kReminderKey = "Notify_MissionComplete";

engine::DateTime Now() {
    return GameClock::Now();
}

const ConfigMissionManager* Config() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->configMissonManager.get() : nullptr;
}

// RefreshCost counts with this test and Refresh redraws with it, so the player pays for exactly
// the missions that change.
bool Idle(const MissionActive& m) {
    return !m.isRunning && !m.isLock;
}

TimedResult Result(TimedOutcome outcome, std::string missing = {}) {
    TimedResult r;
    r.outcome = outcome;
    r.missing = std::move(missing);
    return r;
}

// A new mission of a reward list: the row and a requirement for its star.
std::optional<MissionActive> Draw(int type) {
    const ConfigMissionManager* cfg = Config();
    const MissionRewardConfig* row = cfg ? cfg->GetMissionReward(type) : nullptr;
    if (!row) {
        engine::LogWarning("[MissionActions] no mission of reward list " + std::to_string(type));
        return std::nullopt;
    }
    MissionActive m;
    m.missionRewardConfig = *row;
    // A missing requirement does not fail the draw: the mission is returned with a default one and
    // a warning is logged. Only a missing reward row gives no mission.
    if (std::optional<MissionRequire> require = cfg->GetMissionRequire(row->Star))
        m.missionRequire = *require;
    else
        engine::LogWarning("[MissionActions] no requirement for missions of star " +
                           std::to_string(row->Star));
    return m;
}

// The lowest number no mission uses: with slots 0, 1 and 3 taken it gives 2, so gaps left by
// removed missions are filled first.
int FreeSlot(const MissionData& data) {
    int slot = 0;
    while (std::any_of(data.listDataMission.begin(), data.listDataMission.end(),
                       [&](const MissionActive& m) { return m.Slot == slot; }))
        ++slot;
    return slot;
}

// The text that ties a reminder to its mission. Start schedules with it, and the later calls pass
// it again with the end time to move or cancel that reminder.
std::string Param(const MissionActive& m) {
    return std::to_string(m.missionRewardConfig.STT);
}

// The hook may be unset, in which case nothing happens.
void RefreshBadge() {
    if (UserDataLinks::RefreshBadge) UserDataLinks::RefreshBadge(ShortcutType::Mission);
}

// Commits, or reports the store failure and puts the board back as it was.
bool Commit(engine::PrefsTransaction& tx, MissionData& data, const std::vector<MissionActive>& before) {
    if (tx.Commit()) return true;
    // Only the mission list is restored here; AddByCard and ReduceByAd put back the card and the
    // ad count themselves. Pointers obtained from Find must not be used after this assignment.
    data.listDataMission = before;
    return false;
}

}  // namespace

// Running and locked missions are free: a board of three with one running and one locked costs a
// single kRefreshGemsPerMission. An empty board costs 0.
int MissionActions::RefreshCost(const MissionData& data) {
    return kRefreshGemsPerMission *
           static_cast<int>(std::count_if(data.listDataMission.begin(), data.listDataMission.end(), Idle));
}

int MissionActions::FinishNowPrice(const MissionActive& mission) {
    const double minutes = (mission.timeOpen - Now()).TotalMinutes();
    // A started minute is charged in full: 61 seconds left is about 1.02 minutes, rounded up to 2,
    // so the price is twice kGemsPerMinute. At or past the end it is 0.
    return minutes > 0 ? kGemsPerMinute * static_cast<int>(std::ceil(minutes)) : 0;
}

// Worked out from the clock on each call. isRunning stays true after the end time, until the
// mission leaves the list.
bool MissionActions::IsFinished(const MissionActive& mission) {
    return mission.isRunning && mission.timeOpen <= Now();
}

// Compares by value, so the caller may pass a copy it showed earlier; if no entry equals it any
// more, the callers report Gone. The pointer holds only until the list changes.
MissionActive* MissionActions::Find(MissionData& data, const MissionActive& seen) {
    for (MissionActive& m : data.listDataMission)
        if (m == seen) return &m;
    return nullptr;
}

TimedResult MissionActions::AddByCard(UserProfile& user, int card) {
    if (!user.Mission || !user.Resources || card < 1 || card > 3) return Result(TimedOutcome::NothingToDo);
    // Relies on the three card resources being consecutive in RESOURCE: card 2 gives
    // MISSION_CARD_1 + 1 and, below, reward list 1.
    const RESOURCE code = static_cast<RESOURCE>(static_cast<int>(RESOURCE::MISSION_CARD_1) + card - 1);
    if (!user.Resources->EnoughResource(code, -1))
        return Result(TimedOutcome::NotEnoughCurrency, std::string(EnumName(code)));
    // Drawn before anything is written, so missing config costs no card.
    std::optional<MissionActive> mission = Draw(card - 1);
    if (!mission) return Result(TimedOutcome::NoConfig);
    mission->Slot = FreeSlot(*user.Mission);

    const std::vector<MissionActive> before = user.Mission->listDataMission;
    // Opened before the first save, so that the spent card and the new mission reach the store
    // together or not at all.
    engine::PrefsTransaction tx;
    user.Resources->UpdateResource(code, -1, true);
    user.Resources->Save(true);
    user.Mission->listDataMission.push_back(std::move(*mission));
    user.Mission->Save(true);
    if (!Commit(tx, *user.Mission, before)) {
        // Commit restored the list, but the card was also taken in memory and has to be given back
        // by hand.
        user.Resources->UpdateResource(code, 1, true);
        return Result(TimedOutcome::StoreFailed);
    }
    RefreshBadge();
    return Result(TimedOutcome::Done);
}

TimedResult MissionActions::Refresh(UserProfile& user) {
    if (!user.Mission) return Result(TimedOutcome::NothingToDo);
    const int cost = RefreshCost(*user.Mission);
    if (cost == 0) return Result(TimedOutcome::NothingToDo);
    // A price is a reward with a negative quantity, so it passes through the same check and
    // booking as a gain.
    const Reward price("GEM", -cost);
    if (!user.CanGetReward(price)) return Result(TimedOutcome::NotEnoughCurrency, "GEM");
    // The redraw works on a copy: if a draw fails halfway, neither the board nor the gems have
    // changed.
    std::vector<MissionActive> redrawn = user.Mission->listDataMission;
    for (MissionActive& m : redrawn) {
        if (!Idle(m)) continue;
        std::optional<MissionActive> fresh = Draw(kRandomRewardList);
        if (!fresh) return Result(TimedOutcome::NoConfig);
        // Only the reward row and the requirement are replaced; the mission keeps its slot and so
        // its place on the board.
        m.missionRewardConfig = fresh->missionRewardConfig;
        m.missionRequire = fresh->missionRequire;
    }

    const std::vector<MissionActive> before = user.Mission->listDataMission;
    engine::PrefsTransaction tx;
    if (!user.AddReward(price, AnalyticEnum::Action::Mission, true, true)) {
        // The board is still untouched here, so undoing the transaction is enough.
        tx.Rollback();
        return Result(TimedOutcome::NotEnoughCurrency, "GEM");
    }
    user.Mission->listDataMission = std::move(redrawn);
    user.Mission->Save(true);
    if (!Commit(tx, *user.Mission, before)) return Result(TimedOutcome::StoreFailed);
    return Result(TimedOutcome::Done);
}

// A locked mission is no longer idle, so Refresh neither redraws it nor charges for it. Locking
// does not stop Start.
TimedResult MissionActions::ToggleLock(UserProfile& user, const MissionActive& seen) {
    MissionActive* m = user.Mission ? Find(*user.Mission, seen) : nullptr;
    if (!m) return Result(TimedOutcome::Gone);
    if (m->isRunning) return Result(TimedOutcome::Running);
    const std::vector<MissionActive> before = user.Mission->listDataMission;
    engine::PrefsTransaction tx;
    m->isLock = !m->isLock;
    user.Mission->Save(true);
    if (!Commit(tx, *user.Mission, before)) return Result(TimedOutcome::StoreFailed);
    return Result(TimedOutcome::Done);
}

TimedResult MissionActions::Start(UserProfile& user, const MissionActive& seen,
                                  const std::vector<HERO>& heroes) {
    MissionActive* m = user.Mission ? Find(*user.Mission, seen) : nullptr;
    if (!m || m->isRunning) return Result(TimedOutcome::Gone);
    // The team: exactly the slots, each an owned hero once, none away on another mission.
    bool teamOk = static_cast<int>(heroes.size()) == m->missionRequire.slotHero && !heroes.empty() &&
                  user.Heroes != nullptr;
    // The loop ends at the first hero that fails. For two slots, the team {A, A} is refused
    // because A counts twice.
    for (std::size_t i = 0; teamOk && i < heroes.size(); ++i) {
        teamOk = user.Heroes->GetHero(heroes[i]) != nullptr &&
                 std::count(heroes.begin(), heroes.end(), heroes[i]) == 1;
        // A finished mission keeps isRunning until it is collected or discarded, so its heroes
        // remain taken until then.
        for (const MissionActive& other : user.Mission->listDataMission)
            if (other.isRunning && std::count(other.listHeroUse.begin(), other.listHeroUse.end(), heroes[i]))
                teamOk = false;
    }
    if (!teamOk) return Result(TimedOutcome::NotEnoughHeroes);

    const int star = m->missionRewardConfig.Star;
    const int seconds = m->missionRewardConfig.Time;
    const std::vector<MissionActive> before = user.Mission->listDataMission;
    engine::PrefsTransaction tx;
    m->isRunning = true;
    // The end is stored as a point in time, not as time left, so the mission goes on while the
    // game is closed.
    m->timeOpen = Now().AddSeconds(seconds);
    m->listHeroUse = heroes;
    const std::string param = Param(*m);
    user.Mission->Save(true);
    // Stars 4 to 7 have a quest each, found by offset: star 6 gives START_MISSION_4 + 2. This
    // needs the four actions to be consecutive in QUEST_ACTION; other stars count for none.
    if (star >= 4 && star <= 7 && user.QuestData)
        user.QuestData->DoQuestAction(
            static_cast<QUEST_ACTION>(static_cast<int>(QUEST_ACTION::START_MISSION_4) + star - 4), 1, true);
    if (!Commit(tx, *user.Mission, before)) return Result(TimedOutcome::StoreFailed);
    // Scheduled only after the commit, or a start that failed to save would still announce a
    // finished mission.
    Reminders::Schedule(PushNotificationType::Mission, kReminderKey, seconds, param);
    RefreshBadge();
    return Result(TimedOutcome::Done);
}

TimedResult MissionActions::ReduceByAd(UserProfile& user, const MissionActive& seen) {
    MissionActive* m = user.Mission ? Find(*user.Mission, seen) : nullptr;
    if (!m || !m->isRunning) return Result(TimedOutcome::Gone);
    if (user.Mission->countWatchAds <= 0) return Result(TimedOutcome::NoAdsLeft);
    // The old end is kept because the reminder is looked up by it after timeOpen has moved.
    const engine::DateTime end = m->timeOpen;
    const std::vector<MissionActive> before = user.Mission->listDataMission;
    const int adsBefore = user.Mission->countWatchAds;
    engine::PrefsTransaction tx;
    --user.Mission->countWatchAds;
    // With less than kAdMinutes left the new end lies in the past, and IsFinished is true at once.
    m->timeOpen = end.AddMinutes(-kAdMinutes);
    const std::string param = Param(*m);
    user.Mission->Save(true);
    if (!Commit(tx, *user.Mission, before)) {
        // The ad count belongs to the whole board, not to a list entry, so Commit does not restore
        // it.
        user.Mission->countWatchAds = adsBefore;
        return Result(TimedOutcome::StoreFailed);
    }
    Reminders::MoveEarlier(PushNotificationType::Mission, param, end, kAdMinutes);
    RefreshBadge();
    return Result(TimedOutcome::Done);
}

TimedResult MissionActions::FinishNow(UserProfile& user, const MissionActive& seen, int price) {
    MissionActive* m = user.Mission ? Find(*user.Mission, seen) : nullptr;
    if (!m || !m->isRunning) return Result(TimedOutcome::Gone);
    // A mission that ended while the player was deciding is not charged; it can be collected as it
    // is.
    if (IsFinished(*m)) return Result(TimedOutcome::NothingToDo);
    // The caller's price is used as given, not worked out again, so a minute passing in between
    // does not change it. A negative price becomes 0 and cannot turn into a gain.
    const Reward cost("GEM", -std::max(price, 0));
    if (!user.CanGetReward(cost)) return Result(TimedOutcome::NotEnoughCurrency, "GEM");
    const engine::DateTime end = m->timeOpen;
    const std::string param = Param(*m);
    const std::vector<MissionActive> before = user.Mission->listDataMission;
    engine::PrefsTransaction tx;
    if (cost.Quantity != 0 && !user.AddReward(cost, AnalyticEnum::Action::Mission, true, true)) {
        tx.Rollback();
        return Result(TimedOutcome::NotEnoughCurrency, "GEM");
    }
    // This only ends the wait: the mission stays on the board, and Collect pays its reward.
    m->timeOpen = Now();
    user.Mission->Save(true);
    if (!Commit(tx, *user.Mission, before)) return Result(TimedOutcome::StoreFailed);
    Reminders::Cancel(PushNotificationType::Mission, param, end);
    RefreshBadge();
    return Result(TimedOutcome::Done);
}

TimedResult MissionActions::Collect(UserProfile& user, const MissionActive& seen) {
    MissionActive* m = user.Mission ? Find(*user.Mission, seen) : nullptr;
    if (!m) return Result(TimedOutcome::Gone);
    // Also the answer for a mission that was never started, as IsFinished needs isRunning.
    if (!IsFinished(*m)) return Result(TimedOutcome::NotFinished);
    // Built before the mission is erased, since `m` no longer points to it afterwards, and
    // returned in `granted` at the end.
    const Reward reward(m->missionRewardConfig.RewardType, m->missionRewardConfig.RewardCount);
    if (!user.CanGetReward(reward)) {
        engine::LogWarning("[MissionActions] the reward " + reward.CodeName() + " of mission " + Param(*m) +
                           " was refused; the mission stays");
        return Result(TimedOutcome::Refused);
    }
    const std::vector<MissionActive> before = user.Mission->listDataMission;
    engine::PrefsTransaction tx;
    if (!user.AddReward(reward, AnalyticEnum::Action::Mission, true, true)) {
        tx.Rollback();
        return Result(TimedOutcome::Refused);
    }
    // The pointer's distance from the start of the list is the index to erase. `m` must not be
    // used after this.
    user.Mission->listDataMission.erase(user.Mission->listDataMission.begin() +
                                        (m - user.Mission->listDataMission.data()));
    user.Mission->Save(true);
    if (user.QuestData) user.QuestData->DoQuestAction(QUEST_ACTION::COMPLETE_MISSION, 1, true);
    if (!Commit(tx, *user.Mission, before)) return Result(TimedOutcome::StoreFailed);
    RefreshBadge();
    TimedResult r = Result(TimedOutcome::Done);
    r.granted = reward;
    return r;
}

// Removes a mission in any state, locked or running, and pays nothing for it.
TimedResult MissionActions::Discard(UserProfile& user, const MissionActive& seen) {
    MissionActive* m = user.Mission ? Find(*user.Mission, seen) : nullptr;
    if (!m) return Result(TimedOutcome::Gone);
    // What the reminder needs is copied out first, as erasing leaves `m` on another mission or
    // past the end.
    const bool running = m->isRunning;
    const engine::DateTime end = m->timeOpen;
    const std::string param = Param(*m);
    const std::vector<MissionActive> before = user.Mission->listDataMission;
    engine::PrefsTransaction tx;
    user.Mission->listDataMission.erase(user.Mission->listDataMission.begin() +
                                        (m - user.Mission->listDataMission.data()));
    user.Mission->Save(true);
    if (!Commit(tx, *user.Mission, before)) return Result(TimedOutcome::StoreFailed);
    // Only a started mission had a reminder scheduled, so there is nothing to cancel for the
    // others.
    if (running) Reminders::Cancel(PushNotificationType::Mission, param, end);
    RefreshBadge();
    return Result(TimedOutcome::Done);
}
