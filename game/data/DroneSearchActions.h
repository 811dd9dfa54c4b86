#pragma once

#include <vector>

#include "game/config/enums/DRONE.h"
#include "game/data/DroneRewardData.h"
#include "game/data/TimedResult.h"

class DroneData;
class DroneSearchData;
struct DroneSearch;
class UserProfile;

// The drone search's player actions, in the shape of the mission board's:
// checks first, one store transaction, an outcome for the view. A drone is
// named by its slot (the screen's cells) or by the copy a popup took of it;
// a copy that no longer matches does nothing (Gone).
class DroneSearchActions {
  public:
    DroneSearchActions() = delete;

    static constexpr int kMaxSlots = 4;
    static constexpr int kGemsPerMinute = 2;

    // The price of the next slot: 100 gems, then 100 diamonds, then 200 diamonds.
    static Reward SlotPrice(int countUnlockSlot);
    // 2 gems per started minute left of the current period (0 once over).
    static int FinishNowPrice(const DroneData& drone);
    // The period is over and a reward waits.
    static bool IsDone(const DroneData& drone);
    // CountSearch rewards, each a roll in [0, last running sum] taking the
    // first position whose running sum is strictly above it (the last one
    // when none is).
    static std::vector<DroneRewardData> Roll(const DroneSearch& config);
    // The position a roll r takes among the first n running sums.
    static std::size_t RollPosition(const std::vector<float>& sums, std::size_t n, float r);

    static TimedResult BuySlot(UserProfile& user);
    // One drone of the kind into the lowest free unlocked slot, its rewards
    // rolled; schedules the reminder of its first period. `slot` of the result.
    static TimedResult StartSearch(UserProfile& user, DRONE kind);
    // The slot's period is over: one still unclaimed reward, picked at
    // random, is granted and the next period starts; the last one frees the slot.
    static TimedResult Claim(UserProfile& user, int slot);
    // Drops the drone and its unclaimed rewards; cancels its reminder.
    static TimedResult Discard(UserProfile& user, const DroneData& seen);
    // One of today's ads ends the current period now; cancels its reminder.
    static TimedResult ReduceByAd(UserProfile& user, const DroneData& seen);
    // Pays `price` gems to end the current period now; cancels its reminder.
    static TimedResult FinishNow(UserProfile& user, const DroneData& seen, int price);

    // The saved record the copy names (equal in every field); null when gone.
    static DroneData* Find(DroneSearchData& data, const DroneData& seen);
};
