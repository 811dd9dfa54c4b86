#pragma once

#include "engine/objects/Ref.h"
#include "game/config/enums/CLAIM_STATE.h"
#include "game/features/RewardItem.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class Image;
}  // namespace engine::ui
class PopupFreebie;
class UILabel;

// One row of the freebie ladder: its reward, its number and whether it is
// claimed, claimable (by watching an ad) or locked; after a claim it counts
// down 3 seconds before the next row opens.
class FreebieItem : public RewardItem {
  public:
    static constexpr const char* kTemplate = "Features.FreebieItem";
    static constexpr float kWidth = 240.0f;
    static constexpr float kHeight = 380.0f;
    static constexpr float kCoolDown = 3.0f;

    engine::Ref<engine::GameObject> ClaimedFX;
    engine::Ref<engine::GameObject> ClaimableFX;
    engine::Ref<engine::GameObject> UnclaimableFX;
    engine::Ref<engine::ui::Image> CoolDownImage;
    engine::Ref<UILabel> CoolDownText;
    engine::Ref<UILabel> Label;
    engine::Ref<PopupFreebie> Parent;
    int index = 0;
    CLAIM_STATE state = CLAIM_STATE::UNCLAIMABLE;

    static void RegisterTemplate();
    void BuildRow(engine::ui::Builder& b);

    using RewardItem::Init;
    void Init(const Reward& reward, CLAIM_STATE claimState, PopupFreebie* parent, int rowIndex);
    void SetState(CLAIM_STATE claimState);
    // The row's tap: only a claimable row asks for an ad.
    void Claim();
    // The ad finished: the grant, checked again (the row must still be the claimable one).
    void OnAdsComplete();
    void InteractAction() override;
    bool IsCoolingDown() const { return coolDownLeft_ >= 0.0f; }

  protected:
    // The countdown after a claim, timed by its end on unscaled time: a popup
    // closed meanwhile finds it over when it opens again.
    void Update() override;

  private:
    void StartCoolDown();
    void FinishCoolDown();

    float coolDownLeft_ = -1.0f;
    double coolDownEnd_ = 0.0;
};
