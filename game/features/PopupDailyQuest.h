/*
 * Declares a QuestPopup whose content is a single DailyQuestGroup, set in Build and started
 * through Init.
 */
#pragma once

#include "engine/objects/Ref.h"
#include "game/features/QuestPopup.h"

class DailyQuestGroup;

class PopupDailyQuest : public QuestPopup {
  public:
    engine::Ref<DailyQuestGroup> dailyQuestGroup;

    static PopupDailyQuest* Show();

    UI_PANEL GetID() const override { return UI_PANEL::PopupDailyQuest; }
    void Build(engine::ui::Builder& b) override;
    void Init() override;
};
