#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class CommanderChanceItem;

// The commander's level-up factors with their chances, and a press's price and base experience.
class PopupCommanderChance : public UIPanel {
  public:
    static constexpr int kRows = 6;  // one text key per factor

    engine::Ref<engine::ui::Button> btnClose, btnClose2;
    engine::Ref<engine::ui::Text> txtTitle, hintLb, baseCostLb, baseExpLb;
    std::vector<engine::Ref<CommanderChanceItem>> rows;

    static PopupCommanderChance* Show();

    UI_PANEL GetID() const override { return UI_PANEL::PopupCommanderChance; }
    void Build(engine::ui::Builder& b) override;
    void OnAppear(float dismissTimer = 0.0f) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;
};
