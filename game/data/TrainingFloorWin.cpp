/*
 * Pays out a won floor in one transaction. The rewards are first sorted into those the profile can
 * take now and those that must go by mail, then the grant, the mail and the raised floor number
 * are written and committed together. The returned lists count only when applied is true, since
 * the early refusal and both failure paths return an outcome with empty lists.
 */
#include "game/data/TrainingFloorWin.h"

#include <algorithm>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/storage/PrefsTransaction.h"
#include "game/config/TrainingModeConfig.h"
#include "game/data/TrainingTeamData.h"
#include "game/data/UserProfile.h"

namespace {
constexpr int kMailDays = 30;
}  // namespace

// Pairs the two arrays by index and stops at the shorter one: three names with two quantities give
// two rewards, and the third name is dropped.
std::vector<Reward> TrainingFloorWin::RewardsOf(const TrainingData& row) {
    std::vector<Reward> list;
    const std::size_t n = std::min(row.RewardName.size(), row.RewardQuality.size());
    for (std::size_t i = 0; i < n; ++i) list.emplace_back(row.RewardName[i], row.RewardQuality[i]);
    return list;
}

TrainingFloorWin::Outcome TrainingFloorWin::Apply(UserProfile& profile, int floor, const TrainingData& row,
                                                  const std::string& mailTitle,
                                                  const std::string& mailContent) {
    Outcome out;
    TrainingTeamData* team = profile.Training.get();
    if (!team) return out;
    // The saved floor guards against paying twice: after floor 4 is paid it holds 5, so a repeated
    // claim for 4 ends here. Floors count from 0, hence the + 1 in the log texts.
    if (team->Floor != floor) {
        engine::LogWarning("[Training] floor " + std::to_string(floor + 1) +
                           " was already paid (now on floor " + std::to_string(team->Floor + 1) + ")");
        return out;
    }
    // Each entry on its own: one the grant refuses must not hold back the rest.
    for (const Reward& entry : RewardsOf(row))
        (profile.CanGetReward(entry) ? out.granted : out.mailed).Add(entry);

    engine::PrefsTransaction tx;
    // CanGetReward judged each entry alone, so the combined list can still be refused here; the
    // rollback then leaves mail and floor untouched.
    if (!out.granted.Empty() && !profile.AddReward(out.granted, AnalyticEnum::Action::Training, true, true)) {
        tx.Rollback();
        return Outcome{};
    }
    if (!out.mailed.Empty()) {
        std::vector<std::string> names;
        std::vector<std::int64_t> quantities;
        for (const Reward& entry : out.mailed.AllRewards()) {
            names.push_back(entry.CodeName());
            quantities.push_back(entry.Quantity);
        }
        profile.AddMail(names, quantities, mailTitle, mailContent,
                        engine::Clock::Current()->Now().AddDays(kMailDays));
    }
    // Raised inside the transaction, so the new floor is stored by the same commit as the rewards
    // it guards.
    team->Floor = floor + 1;
    team->Save(true);
    if (!tx.Commit()) {
        // Nothing reached the store: the floor stays to be won again.
        team->Floor = floor;
        engine::LogError("[Training] the win of floor " + std::to_string(floor + 1) + " could not be stored");
        return Outcome{};
    }
    out.applied = true;
    return out;
}
