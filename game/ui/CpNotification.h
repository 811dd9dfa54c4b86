#pragma once

#include <functional>

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

class UILabel;

// The bar that shows how much the squad's combat power changed since it
// last showed ("+1,250"); it closes 3 s after it opened.
class CpNotification : public UIPanel {
  public:
    static constexpr float kCloseDelay = 3.0f;

    engine::Ref<UILabel> contentLb;

    // Override where the combat power comes from (tests): the campaign
    // formation's total and the total last shown (read and written). Unset:
    // the profile's FormationData (GetTotalCP of CampaignFormation, LastShowCP).
    static std::function<double()> totalCP;
    static std::function<double()> lastShowCP;
    static std::function<void(double)> setLastShowCP;

    static CpNotification* Show();

    UI_PANEL GetID() const override { return UI_PANEL::CpNotification; }
    void Build(engine::ui::Builder& b) override;
    // The base opening, then Init.
    void OnAppear(float dismissTimer = 0.0f) override;
    // Shows the change and schedules the close.
    void Init();

  protected:
    // Once closed, the current total counts as shown.
    void OnDisable() override;
};
