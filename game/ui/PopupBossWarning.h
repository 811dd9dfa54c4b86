#pragma once

#include "game/ui/UIPanel.h"

// The warning a boss wave starts with; closes itself after 3 s.
class PopupBossWarning : public UIPanel {
  public:
    static constexpr float kShowSeconds = 3.0f;

    // Only while the main screen is the current screen and no popup is
    // open, and not again while it shows. The shown panel, or null.
    static PopupBossWarning* Show();

    UI_PANEL GetID() const override { return UI_PANEL::PopupBossWarning; }
    void Build(engine::ui::Builder& b) override;
};
