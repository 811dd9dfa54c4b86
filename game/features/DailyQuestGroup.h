#pragma once

#include "engine/objects/Ref.h"
#include "game/features/QuestGroup.h"

class QuestItem;

// The daily quests with their master quest (the one counting the others'
// claims) drawn apart above the list.
class DailyQuestGroup : public QuestGroup {
  public:
    engine::Ref<QuestItem> masterItem;
    QUEST masterQuest = QUEST::Daily1;

    void Init();
    // The list, then the master row again.
    void RefreshDailyGroup();
    void Refresh() override { RefreshDailyGroup(); }

  private:
    void DrawMaster();
};
