#pragma once

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/data/RewardList.h"
#include "game/heroes/HeroPopup.h"

namespace engine::ui {
class Builder;
class Button;
}  // namespace engine::ui
class UILabel;
class UIListReward;

// Resets a hero to star 4, level 1 and no upgrades for gems, showing what
// its growth gives back. The reset button works the refund out again from
// the saved hero, so a second tap before the popup is gone pays nothing.
class PopupReset : public HeroPopup {
  public:
    HERO Data = HERO::NONE;
    RewardList total;
    engine::Ref<engine::ui::Button> resetButton;
    engine::Ref<UILabel> gemCostLb;
    engine::Ref<UIListReward> rewardList;

    static PopupReset* Show(HERO codeName);

    UI_PANEL GetID() const override { return UI_PANEL::PopupReset; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(HERO codeName);
    void Init();
    void Reset();
    void RegisterEvent() override;
    void UnregisterEvent() override;
};
