/*
 * Declares the achievement popup on top of the shared quest popup, with one quest group as
 * content, opened through Show.
 */
#pragma once

#include "engine/objects/Ref.h"
#include "game/features/QuestPopup.h"

class QuestGroup;

class PopupAchievement : public QuestPopup {
  public:
    engine::Ref<QuestGroup> questGroup;

    static PopupAchievement* Show();

    UI_PANEL GetID() const override { return UI_PANEL::PopupAchievement; }
    void Build(engine::ui::Builder& b) override;
    void Init() override;
};
