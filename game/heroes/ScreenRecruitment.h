#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class RecruitmentData;
class RecruitmentHeroItem;

// The recruitment offer: the heroes on offer with their free tries and
// prices, the free refreshes that regenerate by the hour, and the refresh
// paid by a watched ad once they are used up.
class ScreenRecruitment : public UIPanel {
  public:
    static constexpr const char* kAdsReason = "REFRESH_RECRUITMENT";

    RecruitmentData* Data = nullptr;
    engine::Ref<engine::ui::Button> btnClose, btnFreeRefresh, btnAdsRefresh;
    engine::Ref<engine::ui::Text> recruitRemainLb, timeRefreshRemainLb, adsRemain;
    engine::Ref<engine::GameObject> freeRefreshObj, adsRefreshObj;
    std::vector<engine::Ref<RecruitmentHeroItem>> listItem;

    static ScreenRecruitment* Show();

    UI_PANEL GetID() const override { return UI_PANEL::RecruitmentScreen; }
    void Build(engine::ui::Builder& b) override;
    void OnAppear(float dismissTimer = 0.0f) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    void Init();
    void UpdateTime();
    void FreeRefresh();
    void AdsRefresh();
    // A watched ad's refresh.
    void OnAdsWatched();
};
