#pragma once

#include <cstdint>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/platform/TimeSpan.h"
#include "game/config/ReturnRewardData.h"
#include "game/config/enums/ZONE.h"
#include "game/data/RewardList.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class CampaignConfig;
class ItemReward;
class ZoneData;

// The return's first popup: the zone's progress, the reward percentage, the
// gold and the four element-point rewards a return pays now, and the return
// button once 20 minutes have passed since the last return (a countdown
// until then). The rewards wait in PopupReturn::listRewardReturn for the
// confirmation.
class PopupReturn : public UIPanel {
  public:
    static constexpr int kCooldownSeconds = 20 * 60;
    // From this many returns in a day on, each reward is a fifth.
    static constexpr int kFullRewardReturns = 20;

    engine::Ref<engine::ui::Text> txtStage, txtRewardPercent, txtGold, txtCountdown;
    std::vector<engine::Ref<ItemReward>> lsRewardItem;  // entries 1 to 4
    engine::Ref<engine::ui::Button> btnClose, btnClose2, btnReturn;
    engine::Ref<engine::GameObject> commander;
    ReturnRewardData RewardData;
    float rewardX = 1.0f;
    engine::TimeSpan tp;  // left of the cooldown
    ZoneData* Zone = nullptr;
    int count = 0;  // progress index
    // The rewards shown, waiting for the confirmation to pay them.
    static RewardList listRewardReturn;

    // What a return from a zone pays: the progress index and the five rewards.
    struct Rewards {
        int count = 0;
        RewardList list;
    };
    // The strict progress index: the last i with progress above every
    // threshold up to i; 0 when the first is not passed. Computed afresh.
    static int ProgressIndex(const std::vector<float>& thresholds, float progressPercent);
    // Gold, the zone's own element points, then each other zone's points
    // (THUNDER, WOOD, FIRE, WATER order), from the zone's current stage and
    // progress, the day's returns and the reward bonus in points.
    static Rewards ReturnReward(const ZoneData& zone, ZONE current, int countReturnInDay, float increased,
                                const CampaignConfig& campaign, const ReturnRewardData& data);

    static PopupReturn* Show();
    // The coefficient's base amount at the zone's current stage.
    std::int64_t CalculateReward(const ReturnRewardCoefficient& coefficient) const;

    UI_PANEL GetID() const override { return UI_PANEL::PopupReturn; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(float dismissTimer) override;
    void OnDisappear() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;
    // The cooldown's countdown; the return button once it is over.
    void UpdateTime();

  private:
    void OnClickReturn();
    bool countingDown_ = false;
};
