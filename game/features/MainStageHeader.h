#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/Builder.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class RewardItem;
class StageInfo;
class UIProgressBar;

// The main screen's head: the player's level with its bar and level reward
// hint (top left), the stage, record and zone share, the stage bar and the
// mini-boss bar (top centre). Queues the rating popup at levels 50, 100 and 150.
class MainStageHeader {
  public:
    int lastPlayerLevel = -1;

    // Player.
    engine::Ref<engine::ui::Text> LevelLb;
    engine::Ref<UIProgressBar> LevelProgressBar;
    engine::Ref<engine::GameObject> levelUpRewardGrp;
    engine::Ref<RewardItem> levelUpReward;
    engine::Ref<engine::ui::Text> levelRewardLb;
    // Campaign.
    engine::Ref<engine::ui::Text> CurrentStageLb, StageRecordLb, StagePercentLb;
    // The boss bar a mini-boss of the campaign takes as its health bar
    // (group shown while the boss fights, fill the share of hit points).
    engine::Ref<engine::GameObject> barHPBoss;
    engine::Ref<engine::ui::Image> barHPBossFill;
    engine::Ref<StageInfo> StageInfoController;

    void Build(engine::ui::Builder& b);

    void UpdatePlayerInfo();
    void UpdateCampaignInfo();
    void UpdateStageInfo();
    // The stage timer ring, time seconds played.
    void TimePlayRemain(int time);
};
