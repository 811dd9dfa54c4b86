/*
 * Declares a QuestPopup whose content is a single ChainQuestGroup, set in Build and started
 * through Init.
 */
#pragma once

#include "engine/objects/Ref.h"
#include "game/features/QuestPopup.h"

class ChainQuestGroup;

class PopupChainQuest : public QuestPopup {
  public:
    engine::Ref<ChainQuestGroup> questGroup;

    static PopupChainQuest* Show();

    UI_PANEL GetID() const override { return UI_PANEL::PopupChainQuest; }
    void Build(engine::ui::Builder& b) override;
    void Init() override;
};
