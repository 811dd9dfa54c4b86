/*
 * Declares a popup whose rows are two parallel lists of texts, made in Build and filled in
 * OnAppear.
 */
#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The hire board's negotiation multipliers with their chances.
class PopupHireChance : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> btnClose, btnClose2;
    engine::Ref<engine::ui::Text> txtTitle;
    // Same length and order: index i in both is row i.
    std::vector<engine::Ref<engine::ui::Text>> txtMultiple, txtChance;

    static PopupHireChance* Show();

    UI_PANEL GetID() const override { return UI_PANEL::PopupHireChance; }
    void Build(engine::ui::Builder& b) override;
    // The timer passed in is ignored; the base gets 0.
    void OnAppear(float dismissTimer = 0.0f) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;
};
