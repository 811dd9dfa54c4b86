#pragma once

#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/data/ZoneData.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// The return's confirmation for one zone: the stage it restarts at; the
// confirm button performs the return (one commit, then OnStartReturn) and
// closes the return's popups.
class PopupConfirmSelectMap : public UIPanel {
  public:
    std::vector<std::string> sprElement;  // by zone - 1
    engine::Ref<engine::ui::Image> imgElement;
    engine::Ref<engine::ui::Text> txtStartFrom, txtStarting;
    engine::Ref<engine::ui::Button> btnSelectAgain, btnConfirm, btnClose, btnClose2;
    int stageReturn = 1;
    ZoneData zoneData;

    static PopupConfirmSelectMap* Show(const ZoneData& zone);
    // min(best, fixed + trunc(percent / 100 x best)), best the zone's MaxStage.
    static int StageAfterReturn(int maxStage, int startingStage, float startingPercent);

    UI_PANEL GetID() const override { return UI_PANEL::PopupConfirmSelectMap; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(const ZoneData& zone);
    void RegisterEvent() override;
    void UnregisterEvent() override;
    void OnClickConfirm();

  private:
    void OnClickSelectAgain();
};
