#pragma once

#include "engine/objects/Ref.h"
#include "game/features/QuestPopup.h"

class UIScrollview;
class WeeklyQuestGroup;
class WeeklyQuestTab;

// One tab per running weekly set (the newbie set aside), the first selected,
// over the list of the selected set.
class PopupWeeklyQuest : public QuestPopup {
  public:
    engine::Ref<UIScrollview> tabGroup;
    engine::Ref<WeeklyQuestGroup> group;

    static PopupWeeklyQuest* Show();

    UI_PANEL GetID() const override { return UI_PANEL::PopupWeeklyQuest; }
    void Build(engine::ui::Builder& b) override;
    void Init() override;

  private:
    void SelectTab(WeeklyQuestTab& tab);
};
