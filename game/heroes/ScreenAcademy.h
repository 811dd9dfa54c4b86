/*
 * Declares the academy panel, whose widgets are created in Build, filled in OnAppear and kept
 * current by Refresh while the events are registered.
 */
#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui
class AcademyResearchItem;

// The academy: its level and experience over the three research groups.
class ScreenAcademy : public UIPanel {
  public:
    engine::Ref<engine::ui::Text> levelLb, expLb;
    engine::Ref<engine::ui::Image> expBar;
    engine::Ref<engine::ui::Button> btnClose;
    engine::Ref<engine::ui::RectTransform> gridSkill, gridLeaderShip, gridAdventure;
    // One flat list over the three groups, in Build's order; OnAppear finds a group by its offset.
    std::vector<engine::Ref<AcademyResearchItem>> cells;

    static ScreenAcademy* Show();

    UI_PANEL GetID() const override { return UI_PANEL::AcademyScreen; }
    void Build(engine::ui::Builder& b) override;
    void OnAppear(float dismissTimer = 0.0f) override;
    void Close() override;
    using UIPanel::Close;
    void RegisterEvent() override;
    void UnregisterEvent() override;
    // Redraws level and experience only; also the listener for academy level-ups.
    void Refresh();
};
