#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
}
class UILabel;

// The short notice after a passed campaign stage: its time, the gold and
// MOJO it paid and the new-best marks; closes itself after 3 s. It grants nothing.
class PopupWin : public UIPanel {
  public:
    static constexpr float kShowSeconds = 3.0f;

    engine::Ref<UILabel> txtTime;
    engine::Ref<UILabel> txtCoin;
    engine::Ref<UILabel> txtMojo;
    engine::Ref<engine::GameObject> objMojo;
    engine::Ref<engine::GameObject> objNewBestTxt;
    engine::Ref<engine::GameObject> objNewBestImg;

    // Only while the main screen is current and no popup is open; level and
    // zone are not shown. The shown panel, or null.
    static PopupWin* Show(int level, int zone, int time, int coin, int mojo, bool isNew);
    // Seconds as "mm:ss" (whole hours are not shown).
    static std::string FormatStageTime(int seconds);

    UI_PANEL GetID() const override { return UI_PANEL::PopupWin; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(int time, int coin, int mojo, bool isNew);
};
