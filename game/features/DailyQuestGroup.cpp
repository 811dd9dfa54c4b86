/*
 * Draws the daily quest list through QuestGroup and the master quest in a row of its own. The list
 * comes first, then the master row, on Init and on refresh alike.
 */
#include "game/features/DailyQuestGroup.h"

#include "engine/objects/GameObject.h"
#include "game/data/QuestData.h"
#include "game/data/UserProfile.h"
#include "game/features/QuestItem.h"

void DailyQuestGroup::Init() {
    QuestGroup::Init(QUEST_TYPE::Daily, masterQuest);
    DrawMaster();
}

void DailyQuestGroup::RefreshDailyGroup() {
    QuestGroup::Refresh();
    DrawMaster();
}

void DailyQuestGroup::DrawMaster() {
    if (!masterItem) return;
    UserProfile* u = UserProfile::Peek();
    Quest* master = u && u->QuestData ? u->QuestData->GetQuest(masterQuest) : nullptr;
    // Without a profile or the quest, the row is hidden.
    masterItem->gameObject()->SetActive(master != nullptr);
    if (master) masterItem->Init(*master, QUEST_ACTION::NONE);
}
