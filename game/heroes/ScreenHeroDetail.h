#pragma once

#include <optional>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/data/Hero.h"
#include "game/heroes/HeroFilter.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class RectTransform;
}  // namespace engine::ui
class HeroConfig;
class HeroDetailTab;
class HeroItem;
class StatInfoDetail;
class StatInfoTab;
class UISprite;
class UITweenPlayer;
class UITweener;
class UpgradeGroup;

// The hub screen of one hero: artwork and card, the level-up tab, the stat
// layer, and the evolve, evolve-reward, reset, attack-pattern and dismiss
// screens; next and previous step through the list it was opened from. A
// preview (a hero not owned) withholds every action that changes data.
class ScreenHeroDetail : public UIPanel {
  public:
    const HeroConfig* MyCfg = nullptr;
    HeroFilter::HeroList ListShowing;
    int CurrentShowingIndex = 0;
    bool isShowingStat = false;

    engine::Ref<UISprite> artwork;
    engine::Ref<engine::SkeletonGraphic> animatedArtwork;
    engine::Ref<HeroItem> heroCard;
    engine::Ref<HeroDetailTab> levelUpTab;
    engine::Ref<engine::GameObject> upgradeContainer, levelUpContainer;
    engine::Ref<UpgradeGroup> upgradeGroup;
    engine::Ref<engine::ui::Button> evoRewardButton;
    engine::Ref<engine::GameObject> evoRewardCompleted, evoRewardBadge, evolveBadge, attackPatternBadge;
    engine::Ref<UISprite> evoRewardStar;
    engine::Ref<engine::ui::Image> evoRewardTextBG;
    engine::Ref<engine::ui::Button> resetButton;
    engine::Ref<engine::GameObject> resetDisabled;
    engine::Ref<engine::ui::Button> closeButton, nextButton, previousButton;
    engine::Ref<engine::ui::Button> statButton, attackPatternButton, dismissButton, upgradeButton,
        upgrade2Button, closeUpgradeButton;
    std::vector<engine::Ref<UITweener>> navigationTweens;
    std::vector<engine::Ref<StatInfoTab>> statTabs;
    engine::Ref<engine::GameObject> statLayer;
    engine::Ref<StatInfoDetail> statDetail;
    engine::Ref<UITweenPlayer> statPlayer;

    // Opens the screen for a hero (an owned record or a preview) with the
    // list it was picked from (empty: no browsing).
    static ScreenHeroDetail* Show(const Hero& data, HeroFilter::HeroList listHero);

    UI_PANEL GetID() const override { return UI_PANEL::HeroDetailScreen; }
    void Build(engine::ui::Builder& b) override;
    void OnAppear(float dismissTimer = 0.0f) override;
    void OnDisappear() override;
    void Init();
    void Refresh();
    // Refused while a level-up or upgrade button is held.
    using UIPanel::Close;
    void Close() override;

    void Next();
    void Previous();
    void OpenUpgrade();
    void OpenUpgrade2();
    void CloseUpgrade();
    void ToggleStat();
    void EvolveHero();
    void ShowEvoReward();
    void ShowReset();
    void ShowAttackPattern();
    void Dismiss();
    void SetEvolveNotifyIcon();
    void InitEvoRewardVisual();
    void ShowStats();
    void HideStat();
    void DisableStat();

    // The record shown: owned (looked up afresh) or the preview copy.
    const Hero* Data() const;
    HERO Code() const { return code_; }
    // The star the evolve button evolves: the hero's own for a super hero, else the picked one.
    int EvolveStar() const;

    void RegisterEvent() override;
    void UnregisterEvent() override;

  protected:
    void OnEnable() override;

  private:
    void SetHero(const Hero& data);
    void ShowStep(int index);

    HERO code_ = HERO::NONE;
    std::optional<Hero> preview_;
    bool upgrade2Shown_ = false;  // the upgrade container shows set 2
};
