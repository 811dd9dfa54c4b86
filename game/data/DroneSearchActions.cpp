/*
 * Runs drone searches: buying slots, starting a search that uses up a drone and draws its rewards
 * up front, claiming those rewards one per period, ending a period early and discarding a search.
 * timeOpen holds the moment the running period ends, and claiming is possible once it is reached.
 * Each action checks its conditions, takes a Snapshot, opens a transaction, changes and saves the
 * data, then commits; a failed commit puts the snapshot back. Reminders and the badge are updated
 * only after a successful commit.
 */
#include "game/data/DroneSearchActions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/storage/PrefsTransaction.h"
#include "game/config/ConfigDroneSearchManager.h"
#include "game/config/ConfigManager.h"
#include "game/config/enums/EnumTraits.h"
#include "game/core/GameClock.h"
#include "game/data/DroneSearchData.h"
#include "game/data/QuestData.h"
#include "game/data/Reminders.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"

namespace {

constexpr const char* kReminderKey = "Notify_DroneComplete";

engine::DateTime Now() {
    return GameClock::Now();
}

TimedResult Result(TimedOutcome outcome, std::string missing = {}) {
    TimedResult r;
    r.outcome = outcome;
    r.missing = std::move(missing);
    return r;
}

void RefreshBadge() {
    // The hook may be unset, in which case there is no badge to refresh.
    if (UserDataLinks::RefreshBadge) UserDataLinks::RefreshBadge(ShortcutType::Radar);
}

std::string Param(const DroneData& d) {
    return std::string(EnumName(d.CodeName));
}

// The part's values before an action, put back when the store refuses it.
struct Snapshot {
    explicit Snapshot(const DroneSearchData& d)
        : countUnlockSlot(d.countUnlockSlot),
          countWatchAds(d.countWatchAds),
          listDroneActive(d.listDroneActive) {}
    int countUnlockSlot;
    int countWatchAds;
    std::vector<DroneData> listDroneActive;
};

// Restoring reassigns the list, so pointers to its drones must not be used after a false return.
bool Commit(engine::PrefsTransaction& tx, DroneSearchData& data, const Snapshot& before) {
    if (tx.Commit()) return true;
    data.countUnlockSlot = before.countUnlockSlot;
    data.countWatchAds = before.countWatchAds;
    data.listDroneActive = before.listDroneActive;
    return false;
}

// The period of the copy's drone ends now: by an ad (gems 0) or for gems.
TimedResult EndPeriod(UserProfile& user, const DroneData& seen, bool byAd, int gems) {
    DroneSearchData* data = user.DroneSearch.get();
    DroneData* d = data ? DroneSearchActions::Find(*data, seen) : nullptr;
    if (!d) return Result(TimedOutcome::Gone);
    if (DroneSearchActions::IsDone(*d)) return Result(TimedOutcome::NothingToDo);
    if (byAd && data->countWatchAds <= 0) return Result(TimedOutcome::NoAdsLeft);
    // A negative quantity is a payment; the clamp turns a negative price into 0 instead of a
    // grant.
    const Reward cost("GEM", -std::max(gems, 0));
    if (!byAd && !user.CanGetReward(cost)) return Result(TimedOutcome::NotEnoughCurrency, "GEM");
    // The old end and the drone's name are copied now because timeOpen is overwritten below, while
    // the reminder has to be cancelled by its original end.
    const engine::DateTime end = d->timeOpen;
    const std::string param = Param(*d);
    const Snapshot before(*data);
    engine::PrefsTransaction tx;
    // A zero price skips the payment altogether. The data is still unchanged here, so a refusal
    // needs only the rollback, not the snapshot.
    if (!byAd && cost.Quantity != 0 && !user.AddReward(cost, AnalyticEnum::Action::Drone, true, true)) {
        tx.Rollback();
        return Result(TimedOutcome::NotEnoughCurrency, "GEM");
    }
    if (byAd) --data->countWatchAds;
    // IsDone accepts an end equal to the present, so the reward can be claimed at once.
    d->timeOpen = Now();
    data->Save(true);
    if (!Commit(tx, *data, before)) return Result(TimedOutcome::StoreFailed);
    // The reminder announced the end of this period, which is now.
    Reminders::Cancel(PushNotificationType::Drone, param, end);
    RefreshBadge();
    return Result(TimedOutcome::Done);
}

}  // namespace

Reward DroneSearchActions::SlotPrice(int countUnlockSlot) {
    // The argument is the number of slots already unlocked, and the price is for the next one:
    // with 1 unlocked it is 100 GEM, with 2 it is 100 DIAMOND, with 3 it is 200 DIAMOND.
    if (countUnlockSlot <= 1) return Reward("GEM", 100);
    if (countUnlockSlot == 2) return Reward("DIAMOND", 100);
    return Reward("DIAMOND", 200);
}

int DroneSearchActions::FinishNowPrice(const DroneData& drone) {
    const double minutes = (drone.timeOpen - Now()).TotalMinutes();
    // A started minute is charged in full: 61 seconds left is about 1.02 minutes, which rounds up
    // to 2 times kGemsPerMinute. A period already over costs 0.
    return minutes > 0 ? kGemsPerMinute * static_cast<int>(std::ceil(minutes)) : 0;
}

bool DroneSearchActions::IsDone(const DroneData& drone) {
    return drone.timeOpen <= Now();
}

std::vector<DroneRewardData> DroneSearchActions::Roll(const DroneSearch& config) {
    std::vector<DroneRewardData> rolled;
    // The shortest of the three lists sets the limit, so a drawn position is valid in each of
    // them.
    const std::size_t n =
        std::min({config.RewardType.size(), config.RewardCount.size(), config.PercentCalculate.size()});
    if (n == 0) {
        engine::LogWarning("[DroneSearchActions] " + std::string(EnumName(config.CodeName)) +
                           " lists no rewards; the search finds nothing");
        return rolled;
    }
    for (int k = 0; k < config.CountSearch; ++k) {
        // PercentCalculate is used as running sums, so its last usable entry is the upper end of
        // the roll. Draws are independent, and the same reward can come up more than once.
        const float r = engine::Random::Range(0.0f, config.PercentCalculate[n - 1]);
        const std::size_t p = RollPosition(config.PercentCalculate, n, r);
        DroneRewardData entry;
        entry.reward = Reward(config.RewardType[p], config.RewardCount[p]);
        rolled.push_back(std::move(entry));
    }
    return rolled;
}

std::size_t DroneSearchActions::RollPosition(const std::vector<float>& sums, std::size_t n, float r) {
    n = std::min(n, sums.size());
    // Takes the first sum above r. With sums 50, 80, 100, a roll of 49 gives 0, a roll of 50 gives
    // 1, and a roll of 100 lies below none and falls back to the last position, 2.
    for (std::size_t i = 0; i < n; ++i)
        if (r < sums[i]) return i;
    return n > 0 ? n - 1 : 0;
}

DroneData* DroneSearchActions::Find(DroneSearchData& data, const DroneData& seen) {
    for (DroneData& d : data.listDroneActive)
        if (d == seen) return &d;
    return nullptr;
}

TimedResult DroneSearchActions::BuySlot(UserProfile& user) {
    DroneSearchData* data = user.DroneSearch.get();
    if (!data || data->countUnlockSlot >= kMaxSlots) return Result(TimedOutcome::NothingToDo);
    Reward cost = SlotPrice(data->countUnlockSlot);
    cost.Quantity = -cost.Quantity;
    if (!user.CanGetReward(cost)) return Result(TimedOutcome::NotEnoughCurrency, cost.CodeName());
    const Snapshot before(*data);
    engine::PrefsTransaction tx;
    if (!user.AddReward(cost, AnalyticEnum::Action::Drone, true, true)) {
        tx.Rollback();
        return Result(TimedOutcome::NotEnoughCurrency, cost.CodeName());
    }
    ++data->countUnlockSlot;
    data->Save(true);
    if (!Commit(tx, *data, before)) return Result(TimedOutcome::StoreFailed);
    RefreshBadge();
    return Result(TimedOutcome::Done);
}

TimedResult DroneSearchActions::StartSearch(UserProfile& user, DRONE kind) {
    DroneSearchData* data = user.DroneSearch.get();
    const ConfigManager* cfg = ConfigManager::Peek();
    const ConfigDroneSearchManager* drones = cfg ? cfg->droneSearchConfigManager.get() : nullptr;
    const DroneSearch* row = drones ? drones->GetDroneByCode(kind) : nullptr;
    if (!data || !row) return Result(TimedOutcome::NoConfig);
    int slot = -1;
    // Takes the lowest free slot number; the condition on slot stops the loop at the first hit.
    for (int i = 0; i < std::min(data->countUnlockSlot, kMaxSlots) && slot < 0; ++i)
        if (!data->GetDrone(i)) slot = i;
    if (slot < 0) return Result(TimedOutcome::FullSlots);
    // The drone itself is the price: one item named after its kind is taken from the user.
    const Reward drone(std::string(EnumName(kind)), -1);
    if (!user.CanGetReward(drone)) return Result(TimedOutcome::NotEnoughCurrency, drone.CodeName());

    DroneData d;
    d.slot = slot;
    d.CodeName = kind;
    d.countMax = row->CountSearch;
    d.timeTotal = row->TimeSearch;
    d.timeOpen = Now().AddSeconds(row->TimeSearch);
    d.dataReward = Roll(*row);
    // The box count follows the rewards really drawn, which is 0 when the configuration lists
    // none; Claim then frees the slot without granting anything.
    d.countMax = static_cast<int>(d.dataReward.size());

    const Snapshot before(*data);
    engine::PrefsTransaction tx;
    if (!user.AddReward(drone, AnalyticEnum::Action::Drone, true, true)) {
        tx.Rollback();
        return Result(TimedOutcome::NotEnoughCurrency, drone.CodeName());
    }
    data->listDroneActive.push_back(std::move(d));
    data->Save(true);
    if (user.QuestData) {
        // Maps a kind to its own quest action by offset: kind 1 gives SEND_DRONE_1, kind 2 the
        // value after it. Both enums must therefore keep their values consecutive and in the same
        // order.
        const QUEST_ACTION byKind = static_cast<QUEST_ACTION>(static_cast<int>(QUEST_ACTION::SEND_DRONE_1) +
                                                              static_cast<int>(kind) - 1);
        user.QuestData->DoQuestAction({{QUEST_ACTION::SEND_DRONE, 1}, {byKind, 1}}, true);
    }
    if (!Commit(tx, *data, before)) return Result(TimedOutcome::StoreFailed);
    // Scheduled after the commit, so a search that was not stored leaves no reminder behind.
    Reminders::Schedule(PushNotificationType::Drone, kReminderKey, row->TimeSearch,
                        std::string(EnumName(kind)));
    RefreshBadge();
    TimedResult r = Result(TimedOutcome::Done);
    r.slot = slot;
    return r;
}

TimedResult DroneSearchActions::Claim(UserProfile& user, int slot) {
    DroneSearchData* data = user.DroneSearch.get();
    DroneData* d = data ? data->GetDrone(slot) : nullptr;
    if (!d) return Result(TimedOutcome::Gone);
    if (!IsDone(*d)) return Result(TimedOutcome::NotFinished);
    // Holds positions in dataReward, not rewards, so that the picked entry can be marked as
    // claimed later.
    std::vector<std::size_t> waiting;
    for (std::size_t i = 0; i < d->dataReward.size(); ++i)
        if (!d->dataReward[i].isClaimed) waiting.push_back(i);
    Reward reward;
    std::size_t picked = 0;
    if (!waiting.empty()) {
        picked = waiting[engine::Random::Index(waiting.size())];
        // Copied out because the erase below may destroy the drone that owns it.
        reward = d->dataReward[picked].reward;
        if (!user.CanGetReward(reward)) {
            engine::LogWarning("[DroneSearchActions] the reward " + reward.CodeName() + " of slot " +
                               std::to_string(slot) + " was refused; the search waits");
            return Result(TimedOutcome::Refused);
        }
    } else {
        engine::LogWarning("[DroneSearchActions] slot " + std::to_string(slot) +
                           " has no reward left to claim; the slot is freed");
    }

    const Snapshot before(*data);
    engine::PrefsTransaction tx;
    ++d->countOpen;
    // waiting was counted before this claim, so a size of 1 means the last reward is being taken.
    // With three rewards, the first two claims restart the period and the third removes the
    // search.
    if (d->countOpen >= d->countMax || waiting.size() <= 1) {
        // The pointer difference turns d into an index; d must not be used after the erase.
        data->listDroneActive.erase(data->listDroneActive.begin() + (d - data->listDroneActive.data()));
    } else {
        d->timeOpen = Now().AddSeconds(d->timeTotal);
        d->dataReward[picked].isClaimed = true;
    }
    data->Save(true);
    // The search is changed before the reward is granted, so a refusal here has to undo both the
    // store and the list in memory.
    if (!waiting.empty() && !user.AddReward(reward, AnalyticEnum::Action::Drone, true, true)) {
        tx.Rollback();
        data->listDroneActive = before.listDroneActive;
        return Result(TimedOutcome::Refused);
    }
    // Quest progress is made before the commit, so it belongs to the same transaction as the
    // claim.
    if (user.QuestData) user.QuestData->DoQuestAction(QUEST_ACTION::COMPLETE_SEARCH, 1, true);
    if (!Commit(tx, *data, before)) return Result(TimedOutcome::StoreFailed);
    RefreshBadge();
    TimedResult r = Result(TimedOutcome::Done);
    r.granted = reward;
    r.slot = slot;
    return r;
}

TimedResult DroneSearchActions::Discard(UserProfile& user, const DroneData& seen) {
    DroneSearchData* data = user.DroneSearch.get();
    DroneData* d = data ? Find(*data, seen) : nullptr;
    if (!d) return Result(TimedOutcome::Gone);
    // Copied before the erase, which invalidates d; the cancel needs both values afterwards.
    const engine::DateTime end = d->timeOpen;
    const std::string param = Param(*d);
    const Snapshot before(*data);
    engine::PrefsTransaction tx;
    data->listDroneActive.erase(data->listDroneActive.begin() + (d - data->listDroneActive.data()));
    data->Save(true);
    if (!Commit(tx, *data, before)) return Result(TimedOutcome::StoreFailed);
    Reminders::Cancel(PushNotificationType::Drone, param, end);
    RefreshBadge();
    return Result(TimedOutcome::Done);
}

TimedResult DroneSearchActions::ReduceByAd(UserProfile& user, const DroneData& seen) {
    // The price is ignored for an ad; EndPeriod takes one from countWatchAds instead.
    return EndPeriod(user, seen, true, 0);
}

TimedResult DroneSearchActions::FinishNow(UserProfile& user, const DroneData& seen, int price) {
    // The caller supplies the price, so the amount charged is the one passed in, not one
    // recomputed from the time left.
    return EndPeriod(user, seen, false, price);
}
