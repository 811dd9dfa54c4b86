#pragma once

#include <string>
#include <vector>

#include "game/data/RewardList.h"

struct TrainingData;
class UserProfile;

// The payout of a won training floor as one player action: the floor's
// rewards and the next floor are stored together or not at all, so a crash
// between them can neither pay a floor twice nor lose its reward. A reward
// the grant refuses goes to the mail box in the same commit.
class TrainingFloorWin {
  public:
    struct Outcome {
        bool applied = false;  // stored: rewards, mail and the next floor
        RewardList granted;    // what the player now holds
        RewardList mailed;     // what waits in the mail box
    };

    // Pays `row` when it is the player's current floor `floor` and opens the
    // next one. Refused (nothing changes) without the training part, or when
    // the saved floor is not `floor` (a second claim of the same win).
    static Outcome Apply(UserProfile& profile, int floor, const TrainingData& row,
                         const std::string& mailTitle, const std::string& mailContent);
    // The floor's rewards in order: (RewardName[i], RewardQuality[i]) for
    // every i both arrays have.
    static std::vector<Reward> RewardsOf(const TrainingData& row);
};
