#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"
#include "game/data/RushAction.h"
#include "game/features/RushChargeView.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class CampaignData;
class OtherData;
class RewardItem;

// The rush's popup: the stages skipped (base and bonus), the gold paid, the
// stage counting up to the new one, the charges; it holds 3 s, whitens the
// screen over 2 s and ends the rush (OnEndRush). Its rush button spends one
// more charge and adds another skip, restarting the hold. The skips were
// paid when their charges were spent: the popup shows what was paid.
class PopupRush : public UIPanel, public RushChargeView {
  public:
    static constexpr float kHoldSeconds = 3.0f;
    static constexpr float kWhitenSeconds = 2.0f;
    static constexpr float kCountSeconds = 2.0f;

    engine::Ref<engine::ui::Text> txtRush, txtRushBonus, txtStageCount;
    engine::Ref<engine::ui::Image> flash;
    std::vector<engine::Ref<RewardItem>> rewardItem;  // the first shows the gold
    engine::Ref<engine::ui::Button> RushBtn;

    OtherData* rushData = nullptr;
    CampaignData* campaignData = nullptr;
    int rushStage = 0;  // base stages skipped while open
    int rushBonus = 0;  // bonus stages skipped while open
    std::int64_t goldAdd = 0;
    float duration = kHoldSeconds;
    engine::Color color = engine::Color::white();

    static PopupRush* Show();
    // The gold of skipping `count` stages from `current` to `next`.
    static int GetGold(int currentStage, int newStage, int totalRushStage);

    UI_PANEL GetID() const override { return UI_PANEL::PopupRush; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(float dismissTimer) override;
    void OnDisappear() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    // Spends another charge; on success another skip is shown and the hold restarts.
    void ContinueRush();
    // Shows the skips paid since the last showing, adding them to the totals.
    void Init();
    // The charges, as the main screen draws them.
    void UpdateRushCount();

  protected:
    void Update() override;

  private:
    // Takes the skips paid and not yet shown into the totals; what they skipped.
    RushSkip CalculateRush();
    void OnClose();

    engine::Tween counter_;
    bool closing_ = false;
};
