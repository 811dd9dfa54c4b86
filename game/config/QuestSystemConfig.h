#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/config/enums/QUEST.h"
#include "game/config/enums/QUEST_ACTION.h"
#include "game/config/enums/QUEST_TEMPLATE.h"
#include "game/config/enums/QUEST_TYPE.h"
#include "game/config/enums/ShortcutType.h"

class ConfigObject;
class ConfigReader;

// One quest: the action it counts, the target of each stage and its reward
// (only the first code name and quantity are paid).
struct QuestConfig {
    QUEST CodeName = QUEST::NONE;
    QUEST_TYPE Type = QUEST_TYPE::NONE;
    std::vector<int> Require;  // target of stage k
    // Non-daily: never ends, stage k needs Require[0] x (k + 1).
    // Daily: the reward grows with the player level.
    bool Loop = false;
    std::vector<std::string> RewardCodeName;
    std::vector<std::int64_t> RewardQuantity;
    ShortcutType Shortcut = ShortcutType::NONE;  // feature that must be open for the quest to be listed
    QUEST_ACTION Action = QUEST_ACTION::NONE;
};

// A weekly set: its quests in display order, the week of the four-week
// cycle it starts in, its length in weeks, and the action counted once per
// claim of one of its quests.
struct WeeklyQuestTemplate {
    QUEST_TEMPLATE CodeName = QUEST_TEMPLATE::NONE;
    std::vector<QUEST> ListQuest;
    int WeeklyIndex = 0;
    int Duration = 0;
    QUEST_ACTION SpecialAction = QUEST_ACTION::NONE;
};

// A chain: its steps in order and the bonus for finishing all of them.
struct ChainQuestTemplate {
    int Index = 0;
    std::vector<QUEST> ListQuest;
    std::string FinishRewardName;
    std::int64_t FinishRewardQuantity = 0;
};

class QuestSystemConfig {
  public:
    std::vector<QuestConfig> AllQuests;
    std::vector<WeeklyQuestTemplate> WeeklyTemplates;
    std::vector<ChainQuestTemplate> ChainQuestTemplates;

    static std::unique_ptr<QuestSystemConfig> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;

    // First quest of that code, or null.
    const QuestConfig* GetQuest(QUEST code) const;
    // First weekly template of that code, or null.
    const WeeklyQuestTemplate* GetTemplate(QUEST_TEMPLATE code) const;
    // The templates starting in week `index` of the cycle, in table order.
    std::vector<const WeeklyQuestTemplate*> GetTemplateByIndex(int index) const;
    // First chain with that Index, or null (past the last chain).
    const ChainQuestTemplate* GetChainQuestTemplate(int index) const;
};
