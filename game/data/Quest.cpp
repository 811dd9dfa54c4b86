/*
 * Derives a quest's target, progress, state and reward from its code, stage and value, together
 * with the configuration row and the player's campaign progress. Most of the answers start at
 * GetConfig, which caches the row, and Claimable, CurrentPercent and SortPoint build on
 * CurrentRequire and Finished. Nothing here saves or grants anything.
 */
#include "game/data/Quest.h"

#include <algorithm>
#include <limits>

#include "game/config/ConfigManager.h"
#include "game/config/QuestSystemConfig.h"
#include "game/data/CampaignData.h"
#include "game/data/SavedFields.h"
#include "game/data/UserProfile.h"

namespace {

std::shared_ptr<const QuestSystemConfig> QuestTable() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->QuestSystemCfg : nullptr;
}

const CampaignData* Campaign() {
    const UserProfile* profile = UserProfile::Peek();
    return profile ? profile->Campaign.get() : nullptr;
}

}  // namespace

const QuestConfig* Quest::GetConfig() const {
    std::shared_ptr<const QuestSystemConfig> table = QuestTable();
    if (!table) return nullptr;
    // The weak pointer ties the cached row to its table: once that table is gone, lock() gives
    // null and the row is looked up again. A missing row is cached as null too.
    if (configCode_ == CodeName && configTable_.lock() == table) return config_;
    config_ = table->GetQuest(CodeName);
    configCode_ = CodeName;
    configTable_ = table;
    return config_;
}

int Quest::Daily17Require(int highestStage) {
    if (highestStage < 40) return 40;
    // For 130 this gives 97.5, cut to 97, and the last line takes off the 7 to return 90.
    const int target = static_cast<int>(static_cast<float>(highestStage) * 0.75f);
    return target - target % 10;
}

int Quest::CurrentRequire() const {
    if (CodeName == QUEST::Daily17) {
        const CampaignData* campaign = Campaign();
        return Daily17Require(campaign ? campaign->HighestStageAllZone : 1);
    }
    const QuestConfig* cfg = GetConfig();
    if (!cfg || cfg->Require.empty()) return 0;
    // A damaged stage below 0 counts as the first.
    const int stage = std::max(CurrentStage, 0);
    if (cfg->Loop && cfg->Type != QUEST_TYPE::Daily) {
        // With Require[0] = 5, stage 2 needs 15. The product is formed in 64 bits and capped, so a
        // high stage cannot overflow int.
        const std::int64_t target = std::int64_t{cfg->Require[0]} * (std::int64_t{stage} + 1);
        return static_cast<int>(std::min<std::int64_t>(target, std::numeric_limits<int>::max()));
    }
    const std::size_t index = std::min(static_cast<std::size_t>(stage), cfg->Require.size() - 1);
    return cfg->Require[index];
}

bool Quest::Finished() const {
    const QuestConfig* cfg = GetConfig();
    if (cfg && cfg->Loop && cfg->Type != QUEST_TYPE::Daily) return false;
    // Without a row there are 0 targets, so a quest at stage 0 counts as finished and cannot be
    // claimed.
    const std::size_t targets = cfg ? cfg->Require.size() : 0;
    return CurrentStage >= 0 && static_cast<std::size_t>(CurrentStage) >= targets;
}

bool Quest::Claimable() const {
    return !Finished() && CurrentValue >= CurrentRequire();
}

float Quest::CurrentPercent() const {
    const int require = CurrentRequire();
    if (require <= 0) return 1.0f;
    return static_cast<float>(CurrentValue) / static_cast<float>(require);
}

float Quest::SortPoint() const {
    if (Claimable()) return 10.0f;
    if (Finished()) return -10.0f;
    return CurrentPercent();
}

std::int64_t Quest::GetDailyQuestRewardByPlayerLevel(std::int64_t quantity) {
    const CampaignData* campaign = Campaign();
    const int level = campaign ? campaign->PlayerLevel() : 1;
    // Integer division makes steps of ten levels: levels 1 to 9 give the plain quantity, level 25
    // gives three times as much.
    return quantity * (level / 10 + 1);
}

Reward Quest::GetReward() const {
    const QuestConfig* cfg = GetConfig();
    if (!cfg || cfg->RewardCodeName.empty() || cfg->RewardQuantity.empty()) return Reward();
    std::int64_t quantity = cfg->RewardQuantity[0];
    if (cfg->Loop && cfg->Type == QUEST_TYPE::Daily) quantity = GetDailyQuestRewardByPlayerLevel(quantity);
    return Reward(cfg->RewardCodeName[0], quantity);
}

void Quest::Reset() {
    // Called for its effect on the cache: after a change of CodeName it fetches the new code's
    // row.
    GetConfig();
    CurrentStage = 0;
    CurrentValue = 0;
}

void Quest::Fields(SavedFields& f) {
    f.Field(kStageField, CurrentStage, 0);
    f.Field(kValueField, CurrentValue, 0);
}
