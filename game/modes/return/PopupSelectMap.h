#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
}
class ItemSelectMap;
class PopupRewardSelectMap;

// The return's zone choice: the four zones, open by player level, each
// leading to the confirmation; locked zones list their unlock rewards.
// Opening it pays the unlock rewards of zones the player level has reached.
class PopupSelectMap : public UIPanel {
  public:
    std::vector<engine::Ref<ItemSelectMap>> listMap;  // THUNDER, WOOD, FIRE, WATER
    engine::Ref<engine::ui::Button> btnClose;
    engine::Ref<PopupRewardSelectMap> popupReward;
    engine::Ref<engine::ui::Button> btnCloseReward;

    static PopupSelectMap* Show();
    // The zone choice's player level: the highest stage of all zones / 10 + 1.
    static int PlayerLevel(int highestStageAllZone);

    UI_PANEL GetID() const override { return UI_PANEL::PopupSelectMap; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(float dismissTimer) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;
    void CloseReward();

  private:
    void OnClickClose();
    void OnClickZone(ItemSelectMap* item);
    void OnClickViewReward(ItemSelectMap* item);
};
