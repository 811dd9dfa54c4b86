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
}  // namespace engine::ui
class ChannelStatItem;
class Hero;
class HeroItem;
class UILabel;
class UISprite;

// One channel slot of a hero: its supporter and what it gives, the slot's
// upgrade, the pick of a supporter for an empty slot and the paid stop.
class PopupChannel : public HeroPopup {
  public:
    engine::Ref<engine::GameObject> openGrp, readyGrp, upgradeGroup, maxObj;
    engine::Ref<UILabel> cpLb, upgradeLv, upgradeBonus, upgradeCost;
    engine::Ref<HeroItem> channelHeroItem;
    engine::Ref<engine::ui::RectTransform> statRoot;
    std::vector<engine::Ref<ChannelStatItem>> stats;
    engine::Ref<UISprite> upgradeMaterial;
    engine::Ref<engine::ui::Button> upgradeBtn, selectBtn, stopBtn;
    HERO Data = HERO::NONE;
    int ChannelIndex = -1;

    static PopupChannel* Show(const Hero& target, int index);

    UI_PANEL GetID() const override { return UI_PANEL::PopupChannel; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(const Hero& target, int index);
    void Init(int ignored = 0);
    void InitChannelInfo();
    void InitUpgradeInfo();
    void SelectAHero();
    void Upgrade();
    void StopChannel();
    void ConfirmStopChannel();
    void RegisterEvent() override;
    void UnregisterEvent() override;

    // The owned heroes that may support the target, lowest combat point first.
    static std::vector<HERO> Candidates(HERO target);
};
