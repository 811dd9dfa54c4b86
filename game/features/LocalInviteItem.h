#pragma once

#include "engine/objects/Ref.h"
#include "game/data/Reward.h"
#include "game/ui/UIItem.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
}
class RewardItem;

// One tier of the invite rewards: its reward, the shares it needs and its
// claim button (usable once the shares are made, gone once claimed).
class LocalInviteItem : public UIItem {
  public:
    static constexpr const char* kTemplate = "Features.LocalInviteItem";
    static constexpr float kWidth = 300.0f;
    static constexpr float kHeight = 360.0f;

    engine::Ref<RewardItem> reward;
    engine::Ref<engine::ui::Button> btnClaim;
    engine::Ref<engine::GameObject> btnClaimDisable;
    Reward myReward;
    bool claimed = false;
    bool isAvailable = false;
    int myIndex = -1;

    static void RegisterTemplate();
    void Build(engine::ui::Builder& b);

    using UIItem::Init;
    void Init(int index);
    // The tier's reward, checked again, then the reward popup.
    void Claim();
};
