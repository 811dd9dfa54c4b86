#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/heroes/HeroPopup.h"

namespace engine::ui {
class Builder;
class Button;
class RectTransform;
}  // namespace engine::ui
class ChannelStatItem;
class Hero;
class HeroItem;

// The last look before a supporter enters a channel slot: both heroes and
// what the target gains. Confirming is free; it is refused unless the slot
// is open and empty and the supporter still eligible.
class PopupChannelConfirm : public HeroPopup {
  public:
    engine::Ref<HeroItem> targetHeroItem, channelHeroItem;
    engine::Ref<engine::ui::RectTransform> statRoot;
    std::vector<engine::Ref<ChannelStatItem>> stats;
    engine::Ref<engine::ui::Button> confirmBtn;
    HERO Data = HERO::NONE;
    int ChannelIndex = -1;
    HERO Supporter = HERO::NONE;

    static PopupChannelConfirm* Show(const Hero& target, int index, const Hero& supporter);

    UI_PANEL GetID() const override { return UI_PANEL::PopupChannelConfirm; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(const Hero& target, int index, const Hero& supporter);
    void InitChannelInfo();
    void Confirm();
    void RegisterEvent() override;
    void UnregisterEvent() override;
};
