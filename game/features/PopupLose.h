#pragma once

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

class UILabel;

// The short notice after a lost campaign stage, naming why (the squad
// fell or the time ran out); closes itself after 3 s.
class PopupLose : public UIPanel {
  public:
    static constexpr float kShowSeconds = 3.0f;

    engine::Ref<UILabel> txtReason;

    // Only while the main screen is current and no popup is open. The shown panel, or null.
    static PopupLose* Show();

    UI_PANEL GetID() const override { return UI_PANEL::PopupLose; }
    void Build(engine::ui::Builder& b) override;
    // Shows the reason; closes after dismissTimer seconds (kShowSeconds when 0).
    void OnAppear(float dismissTimer = kShowSeconds) override;
};
