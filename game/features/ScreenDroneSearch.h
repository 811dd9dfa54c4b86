#pragma once

#include <map>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/DRONE.h"
#include "game/data/Reward.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
}
class DroneSearchData;
class SearchItem;
class SearchingItem;

// The drones held and the four search slots: a held drone opens its info
// (where a search starts), a locked slot is bought, a searching one shows
// its progress and, once a period is over, its claim.
class ScreenDroneSearch : public UIPanel {
  public:
    static constexpr int kSlots = 4;

    std::vector<engine::Ref<SearchItem>> listItemSearch;
    std::vector<engine::Ref<SearchingItem>> listItemSearching;
    engine::Ref<engine::ui::Button> btnClose;
    std::map<DRONE, int> dicDroneOwned;
    Reward rewardBuyExpandSlot;

    static ScreenDroneSearch* Show();

    UI_PANEL GetID() const override { return UI_PANEL::DroneSearchScreen; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(float dismissTimer) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;
    void ReloadUI(UI_PANEL id);
    void LoadUI();

    void OnClickUseDrone(DRONE kind);
    void OnClickExpandSlot();
    void OnActiveExpandSlot();
    void OnClickCheckResult(int slot);
    void OnClickViewSearching(int slot);
    void OnClickDiscard(int slot);
    void OnClickTimeBoost(int slot);

    // The drone's picture on the screen's rows and in the info popup.
    static std::string SpriteOf(DRONE kind);
};
