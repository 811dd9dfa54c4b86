#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "game/data/BattlePassActions.h"
#include "game/data/Reward.h"

namespace engine::ui {
class Builder;
class Button;
class Image;
class Text;
}  // namespace engine::ui
class RewardItem;

// One level of the battle pass: its free and premium rewards (dimmed and
// marked once claimed, the premium one locked without the pass), the level
// and the track to its neighbours. Tapping a reward claims it.
class BattlePassItem : public engine::Behaviour {
  public:
    static constexpr float kLength = 112.0f;

    engine::Ref<RewardItem> normalReward, premiumReward;
    engine::Ref<engine::GameObject> normalReceived, premiumReceived, premiumLock;
    engine::Ref<engine::ui::Text> levelTitle;
    engine::Ref<engine::GameObject> leftBar, leftBarBG, rightBar, rightBarBG, levelBG, bgLocked, claimable;
    engine::Ref<engine::ui::Button> btnFree, btnPremium;
    int myLevel = 0;
    Reward freeRw, premiumRw;
    bool freeClaimed = false, premiumClaimed = false;

    // The cell's widgets on the builder's node (a row of the list).
    static BattlePassItem* Build(engine::ui::Builder& b);

    void Init(int level);
    void ReInit() { Init(myLevel); }
    void ClaimFreeReward();
    void ClaimPremiumReward();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Claimed(const Reward& reward);
    // The claim's warning, or the reward shown (the free claim with its sound).
    void Answer(const BattlePassActions::Result& r, bool sound);
};
