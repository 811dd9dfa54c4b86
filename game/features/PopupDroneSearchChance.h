/*
 * Declares a panel that is filled from a DroneSearch row given at each opening.
 */
#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/ConfigDroneSearchManager.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui
class SearchChanceItem;

// What a drone kind can find, each with its shown chance.
class PopupDroneSearchChance : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> btnClose, btnClose2;
    engine::Ref<engine::ui::Text> txtTitle;
    engine::Ref<engine::ui::RectTransform> tfListItem;
    // Grows as needed and is never shortened; an entry can be empty when its instance failed.
    std::vector<engine::Ref<SearchChanceItem>> rows;

    static PopupDroneSearchChance* Show(const DroneSearch& row);

    UI_PANEL GetID() const override { return UI_PANEL::PopupDroneSearchChance; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    // An overload, not an override; the row is only read during the call.
    void OnAppear(const DroneSearch& row);
    void RegisterEvent() override;
    void UnregisterEvent() override;
};
