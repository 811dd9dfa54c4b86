/*
 * Declares the popup that holds one supporter pick for one channel slot; Data and ChannelIndex
 * name the slot, and InitHeroInfo keeps Supporter in step with what is shown.
 */
#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/heroes/HeroPopup.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class Button;
class RectTransform;
class ToggleGroup;
}  // namespace engine::ui
class ChannelHeroSelectItem;
class ChannelStatItem;
class Hero;
class HeroItem;
class UILabel;

// The supporter picker of an empty channel slot: the eligible heroes, the
// bonus of the one picked, and the button on to the confirmation.
class PopupChannelSelect : public HeroPopup {
  public:
    // openGrp and selectBtnDisable show while there is no pick, readyGrp once there is one.
    engine::Ref<engine::GameObject> openGrp, readyGrp, selectBtnDisable;
    engine::Ref<UILabel> cpLb;
    engine::Ref<HeroItem> channelHeroItem;
    engine::Ref<engine::ui::RectTransform> statRoot, heroRoot;
    engine::Ref<engine::ui::ToggleGroup> heroGroup;
    std::vector<engine::Ref<ChannelStatItem>> stats;
    // Items are reused when Init runs again, so this may hold more entries than there are
    // candidates.
    std::vector<engine::Ref<ChannelHeroSelectItem>> heroes;
    engine::Ref<engine::ui::Button> selectBtn;
    HERO Data = HERO::NONE;
    int ChannelIndex = -1;
    // Holds either NONE or a hero that was owned when it was picked.
    HERO Supporter = HERO::NONE;

    static PopupChannelSelect* Show(const Hero& target, int index);

    UI_PANEL GetID() const override { return UI_PANEL::PopupChannelSelect; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(const Hero& target, int index);
    void Init();
    void InitHeroInfo(HERO code);
    void ConfirmSelect();
    void RegisterEvent() override;
    void UnregisterEvent() override;
};
