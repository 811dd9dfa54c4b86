#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/UPGRADE_TYPE.h"
#include "game/ui/UIItem.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class Button;
}  // namespace engine::ui
class HoldButton;
class StarBar;
class UpgradeGroup;

// One upgrade slot's row: its level, stat gain, the star that opens it and
// the hold-to-upgrade button. A tap buys one level; a press held past the
// delay steps levels in the row alone, paid as one purchase when the hold
// ends, and the release that ends a hold is never also a tap.
class UpgradeTab : public UIItem {
  public:
    using UIItem::Init;  // the base's Init stays visible beside these
    static constexpr float kHoldDelay = 0.25f;
    static constexpr float kFirstStep = 0.1f;
    static constexpr float kStep = 0.01f;

    engine::Ref<UILabel> levelLb, descriptionLb, statLb, costLb;
    engine::Ref<engine::GameObject> evolveNeeded, lockedMark, costGroup, disabledButton;
    engine::Ref<UISprite> elementIcon;
    engine::Ref<engine::ui::Button> upgradeButton;
    engine::Ref<HoldButton> upgradeHold;
    engine::Ref<StarBar> starBar;
    engine::Ref<UpgradeGroup> group;

    int myIndex = -1;
    bool isUpgrade2 = false;
    UPGRADE_TYPE upgradeType = UPGRADE_TYPE::NONE;
    int upgradeLevel = 0;
    float currentValue = 0, nextValue = 0, currentValue2 = 0, nextValue2 = 0;
    bool isHoldingLvlUpButton = false;
    float holdDelay = kHoldDelay;
    float nextUpdate = kFirstStep;

    static UpgradeTab* Make(engine::ui::Builder& b, const std::string& name, float width);

    void Init(int index, HERO hero, bool upgrade2);
    void Refresh();
    // Redraws from the slot level the group shows (saved plus held steps).
    void LocalRefresh();
    void UpgradeNow();
    void StartHoldButton();
    // Ends a running hold and commits its steps; nothing without one.
    void EndHoldButton();
    void Upgrade();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

  private:
    void Release();
    HERO hero_ = HERO::NONE;
    bool stepped_ = false;  // the running press went past the delay
};
