#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/data/Hero.h"
#include "game/ui/UIItem.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class Button;
class Image;
}  // namespace engine::ui
class ChannelHeroItem;
class HeroConfig;
class HeroLevelUpConfig;
struct HeroEvolveConfig;
class HeroMaterialItem;
class HoldButton;

// The hero summary and level-up widget (the detail screen's, and the row of
// the hero and dismiss lists): name, element, level, upgrades, team buff,
// combat point and the copies per star, and the level-up button. A hold
// steps levels in the tab alone, checked against the gold and mojo held;
// the saved record and the resources stay as they are until the release (or
// the cap, a shortage, a pause, the tab hiding) commits every step as one
// payment. A short tap buys nothing.
class HeroDetailTab : public UIItem {
  public:
    using UIItem::Init;  // the base's Init stays visible beside these
    static constexpr float kHoldDelay = 0.25f;
    static constexpr float kFirstStep = 0.1f;
    static constexpr float kStep = 0.01f;

    // Controls, each optional.
    engine::Ref<UISprite> elementIcon;
    engine::Ref<UILabel> nameLb, buffLb, cpLb, levelLb, levelMaxLb, evolveNeededLb;
    engine::Ref<UILabel> upgradeLb, upgradeLbAgain, upgrade2Lb;
    engine::Ref<engine::ui::Button> levelUpButton, buffButton, evolveButton;
    engine::Ref<HoldButton> levelUpHold;
    engine::Ref<engine::GameObject> levelUpDisabled, costGroup, goldPart, mojoPart, evolveDisabled, inBattle;
    engine::Ref<UILabel> goldLb, mojoLb, evolveLb, evolveDisabledLb;
    std::vector<engine::Ref<engine::ui::Image>> tinted;
    engine::Ref<UISprite> upgradeBG;
    std::vector<engine::Ref<ChannelHeroItem>> channelSlots;
    engine::Ref<engine::GameObject> normalGroup, superGroup;
    std::vector<engine::Ref<HeroMaterialItem>> normalCards;  // stars 4 to 7
    std::vector<engine::Ref<HeroMaterialItem>> superCards;   // star 4 and the hero's star

    const HeroConfig* MyCfg = nullptr;
    const HeroLevelUpConfig* lvlUpCfg = nullptr;
    const HeroEvolveConfig* EvolveCfg = nullptr;
    bool IsSuper = false;
    int CurrentSelectStar = 4;
    std::int64_t totalGold = 0, totalMojo = 0;
    std::int64_t goldNeed = 0, mojoNeed = 0;
    bool isHoldingLvlUpButton = false;
    int startHoldLevel = 1;
    int heldLevels = 0;  // levels stepped by the running hold, not yet paid
    float holdDelay = kHoldDelay;
    float nextUpdate = kFirstStep;

    static constexpr float kRowHeight = 236.0f;

    // The full detail-screen layout (width 820) under the builder's parent.
    static HeroDetailTab* Make(engine::ui::Builder& b, const std::string& name);
    // The row of the hero and dismiss lists (kRowHeight high): with dismiss
    // its copy cards pick copies and it has no level-up button.
    static HeroDetailTab* MakeRow(engine::ui::Builder& b, const std::string& name, float width, bool dismiss);

    // Binds a hero (an owned record or a preview); none destroys the tab.
    void Init(const Hero* data);
    void Refresh();
    void UpdateCP();
    void InitChannel();
    void RecheckEvo();
    void StartHoldButton();
    // Ends a running hold and commits its levels; nothing without one.
    void EndHoldButton();
    // Pays and adds count levels in one action; a refusal warns and changes nothing.
    void LevelUpHeroByAmount(int count);
    void ShowBuff();

    // The record shown: owned (looked up afresh) or the preview copy.
    const Hero* Data() const;
    HERO Code() const { return code_; }
    // The level the tab shows: the record's plus the running hold's steps.
    int ShownLevel() const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

  private:
    void InitListMaterial();
    void RedrawLevel();
    void LocalLevelUp();
    void WarnNotEnough();

    HERO code_ = HERO::NONE;
    std::optional<Hero> preview_;
    bool listening_ = false;
};
