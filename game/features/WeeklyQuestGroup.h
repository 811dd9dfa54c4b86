#pragma once

#include "engine/objects/Ref.h"
#include "game/data/QuestTemplate.h"
#include "game/features/QuestGroup.h"

namespace engine::ui {
class Text;
}

// The quests of one weekly set, in the set's order, with its title and
// text; a claim in it counts the set's special action.
class WeeklyQuestGroup : public QuestGroup {
  public:
    engine::Ref<engine::ui::Text> groupTitle, groupDesc;
    QuestTemplate templateData;
    bool hasTemplate = false;

    void Init(const QuestTemplate& set);
    void Refresh() override;
};
