#pragma once

#include <array>
#include <cstdint>

#include "engine/objects/Ref.h"
#include "game/data/ClaimActions.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class ItemReward;

// The return after a long absence: the time away, the offline percentages,
// the stage before and after, the gold of the cleared stages and the novices
// auto play made. The absence is paid once, in one commit, as the popup
// opens (ClaimActions::OfflinePayout); the popup shows what was paid.
class PopupOfflineReward : public UIPanel {
  public:
    engine::Ref<engine::ui::Text> txtTime, txtClearSpeed, txtStage1, txtStage2, txtRewardSpeed;
    engine::Ref<engine::GameObject> objTabAuto;
    engine::Ref<ItemReward> goldCell;
    std::array<engine::Ref<ItemReward>, OfflineSettlement::kTiers> noviceCells;
    engine::Ref<engine::ui::Button> btnConfirm, btnClose, btnClose2;
    engine::Ref<engine::GameObject> commander;

    std::array<int, OfflineSettlement::kTiers> novices{};
    std::int64_t gold = 0;
    bool isAuto = false;
    int timeReal = 0;
    int stageBefore = 0, stageAfter = 0;
    float speedPercent = 0.0f, rewardPercent = 0.0f;

    static PopupOfflineReward* Show();
    // Whole hours, minutes and seconds ("50:00:00" for 50 h).
    static std::string FormatAway(int seconds);

    UI_PANEL GetID() const override { return UI_PANEL::PopupOfflineReward; }
    void Build(engine::ui::Builder& b) override;
    void OnAppear(float dismissTimer) override;
    void OnDisappear() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    // Pays the unpaid absence; false (all zero) when there was none.
    bool OfflineReward();

  private:
    void Display();
    void OnClickButton();
};
