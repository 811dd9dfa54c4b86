/*
 * Fills a quest group from one weekly set and keeps a copy of the set, so that Refresh can repeat
 * the same Init later.
 */
#include "game/features/WeeklyQuestGroup.h"

#include "engine/ui/Text.h"
#include "game/config/QuestSystemConfig.h"
#include "game/ui/Localization.h"

void WeeklyQuestGroup::Init(const QuestTemplate& set) {
    templateData = set;
    hasTemplate = true;
    type = QUEST_TYPE::Weekly;
    const WeeklyQuestTemplate* cfg = set.GetConfig();
    // A set without a config gives an empty list and no special action.
    const std::vector<QUEST> quests = cfg ? cfg->ListQuest : std::vector<QUEST>{};
    InitListQuest(quests, cfg ? cfg->SpecialAction : QUEST_ACTION::NONE);
    const std::string name = EnumToString(set.CodeName);
    if (groupTitle) groupTitle->SetText(Localization::Get(std::string_view(name)));
    if (groupDesc) groupDesc->SetText(Localization::Get(name + "_des"));
}

void WeeklyQuestGroup::Refresh() {
    // Before the first Init there is no set to draw.
    if (hasTemplate) Init(templateData);
}
