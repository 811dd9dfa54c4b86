#pragma once

#include <memory>

#include "game/config/enums/QUEST.h"
#include "game/data/Reward.h"

struct QuestConfig;
class QuestSystemConfig;
class SavedFields;

// One held quest: its code, the stage (index of the current target) and the
// amount counted toward it. Everything else is derived from its
// configuration row on each call. Keys "QuestData_<quest>_CurrentStage" and
// "QuestData_<quest>_CurrentValue".
class Quest {
  public:
    QUEST CodeName = QUEST::NONE;
    int CurrentStage = 0;
    int CurrentValue = 0;

    Quest() = default;
    explicit Quest(QUEST code) : CodeName(code) {}

    // The first row of the code; cached, and looked up again when the code or
    // the table changes. Null without a ConfigManager or a row.
    const QuestConfig* GetConfig() const;
    // The target of the current stage (Daily17 follows the highest stage;
    // a looping non-daily quest needs one more multiple of Require[0] per
    // stage; else Require[stage], the last entry beyond); 0 without a row.
    int CurrentRequire() const;
    // Past its last target; never for a looping non-daily quest.
    bool Finished() const;
    // Not finished and the target is reached.
    bool Claimable() const;
    // CurrentValue / CurrentRequire (1 for a target of 0 or less).
    float CurrentPercent() const;
    // The list order key, higher first: 10 claimable, -10 finished, else the percent.
    float SortPoint() const;
    // The first reward of the row; a looping daily quest's grows with the
    // player level. An empty reward without a row.
    Reward GetReward() const;
    // Stage and value back to 0.
    void Reset();

    // Daily17's target at a highest stage: 40 below 40, else 75 % of it
    // (single precision, truncated) rounded down to a multiple of 10.
    static int Daily17Require(int highestStage);
    // quantity x (player level / 10 + 1).
    static std::int64_t GetDailyQuestRewardByPlayerLevel(std::int64_t quantity);

    // "<quest>_CurrentStage", "<quest>_CurrentValue".
    void Fields(SavedFields& f);
    static constexpr const char* kStageField = "CurrentStage";
    static constexpr const char* kValueField = "CurrentValue";

  private:
    mutable const QuestConfig* config_ = nullptr;
    mutable QUEST configCode_ = QUEST::NONE;
    mutable std::weak_ptr<const QuestSystemConfig> configTable_;
};
