#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "game/config/ConfigDroneSearchManager.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class DroneAnim;

// A drone kind's name and description, its chances, and the start of a search.
class PopupDroneSearchInfo : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> btnClose, btnClose2, btnViewChances, btnStart;
    engine::Ref<engine::ui::Text> txtTitle, txtDroneName, txtDroneInfo;
    engine::Ref<DroneAnim> ske;
    DroneSearch config;

    static PopupDroneSearchInfo* Show(const DroneSearch& row, const std::string& sprite);

    UI_PANEL GetID() const override { return UI_PANEL::PopupDroneSearchInfo; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(const DroneSearch& row);
    void RegisterEvent() override;
    void UnregisterEvent() override;
    void OnClickViewChances();
    // One drone into a free slot, its rewards shown; a warning when every slot is busy.
    void OnClickStart();
};
