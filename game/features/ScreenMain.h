#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "engine/platform/TimeSpan.h"
#include "engine/tween/Tween.h"
#include "game/config/enums/HERO.h"
#include "game/ui/IMainMenu.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui
class AnnouncementBar;
class DamageHeroItem;
class NoviceCountItem;
class RewardItem;
class StageInfo;
class UIProgressBar;
class UITweenPlayer;

// The heads-up screen over the campaign: player level, stage and record,
// the ship's dispatch counter and expert bonus, the novice slots, the rush,
// auto-play, boost, premium and return timers, the slide-out menu, the stage
// bar and the damage board. It also owns four rules: rush charges come back
// over time, the rush unlocks at the first return, the expert bonus pays one
// NOVICE11 a claim, and the rating popup is queued at levels 50, 100 and 150.
// Everything refreshes on the one-second tick, on hub channels and on calls
// from the stage flow; there is no per-frame work.
class ScreenMain : public UIPanel, public IMainMenu {
  public:
    // The return button's cooldown after the last return.
    static constexpr int kReturnCooldownMinutes = 20;
    // The device preference of the damage board's size.
    static constexpr const char* kDamageBigKey = "BattleDmgIndicatorShowBig";

    // One formation slot of the damage board.
    struct DmgHeroInTeam {
        HERO codeName = HERO::NONE;
        double dmg = 0.0;
        std::string perCent = "0";
    };

    int lastPlayerLevel = -1;
    bool isShowingMenu = false;
    engine::TimeSpan rushCd, autoPlayRemain, premiumRemain, tp;

    // Player.
    engine::Ref<engine::ui::Text> LevelLb;
    engine::Ref<UIProgressBar> LevelProgressBar;
    engine::Ref<engine::GameObject> levelUpRewardGrp;
    engine::Ref<RewardItem> levelUpReward;
    engine::Ref<engine::ui::Text> levelRewardLb;
    // Campaign.
    engine::Ref<engine::ui::Text> CurrentStageLb, StageRecordLb, StagePercentLb;
    // Production.
    engine::Ref<engine::ui::Text> NoviceLeftLb, CurrentExpertProgressLb, ExpertProgressRequireLb;
    engine::Ref<engine::ui::Image> ExpertProgressBar;
    engine::Ref<engine::ui::Button> btnExpert;
    // Field.
    std::vector<engine::Ref<NoviceCountItem>> listNoviceSlot;
    // Rush.
    engine::Ref<engine::ui::Button> btnRush;
    engine::Ref<engine::ui::Image> RushIcon, RushCooldownSpr;
    engine::Ref<engine::ui::Text> RushCooldownLb, RushCountLb;
    engine::Color BuffAvailableColor = engine::Color::FromBytes(255, 255, 255);
    engine::Color BuffExpiredColor = engine::Color::FromBytes(255, 92, 80);
    // Auto play.
    engine::Ref<engine::GameObject> ButtonAutoplay, ButtonAutoplayDeactive;
    engine::Ref<engine::ui::Image> AutoPlaySpin;
    engine::Ref<engine::ui::Text> AutoPlayDurationLb;
    // Boost.
    engine::Ref<engine::GameObject> ButtonBoost, ButtonBoostDeactive;
    engine::Ref<engine::ui::Text> BoostDurationLb, BoostTypeLb;
    // Premium.
    engine::Ref<engine::ui::Text> PremiumDurationLb;
    engine::Ref<engine::ui::Image> PremiumIcon;
    engine::Color PremiumAvailableColor = engine::Color::FromBytes(255, 217, 102);
    engine::Color PremiumExpiredColor = engine::Color::FromBytes(128, 128, 128);
    // Return.
    engine::Ref<engine::ui::CanvasGroup> returnButton;
    engine::Ref<engine::ui::Text> txtReturnTime, txtReturnPercent;
    // Menu.
    engine::Ref<engine::ui::Button> MenuButton, CloseButton;
    engine::Ref<engine::GameObject> MenuGroup;
    engine::Ref<UITweenPlayer> menuTween;
    std::vector<engine::Ref<engine::GameObject>> MenuTurnOnObjects, MenuTurnOffObjects;
    // Other.
    engine::Ref<AnnouncementBar> AnnounceBar;
    engine::Ref<engine::GameObject> btnLocalInvite, btnNewbieEvent, btnFacebook, btnFacebookLabel;
    engine::Ref<engine::GameObject> shipInfoTab;
    engine::Ref<engine::ui::Text> shipTitle;
    // The boss bar a mini-boss of the campaign takes as its health bar
    // (group shown while the boss fights, fill the share of hit points).
    engine::Ref<engine::GameObject> barHPBoss;
    engine::Ref<engine::ui::Image> barHPBossFill;
    // Stage bar and damage board.
    engine::Ref<StageInfo> StageInfoController;
    std::array<engine::Ref<engine::GameObject>, 2> objDamageHero;  // 0 compact, 1 big
    std::vector<engine::Ref<DamageHeroItem>> listDamageHero;
    std::vector<engine::Ref<engine::ui::Image>> listDamageHeroSmall;
    std::array<std::string, 2> sprDamageHeroSmall{"HeroList", "Button"};
    engine::Ref<engine::ui::Button> btnDamageHero;

    // Opens the panel and sets the normal play mode.
    static ScreenMain* Show();

    UI_PANEL GetID() const override { return UI_PANEL::MainScreen; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    // Once per visit: the base opening, the menu as it was left, Init, the
    // damage board's size and the first tutorials.
    void OnAppear(float dismissTimer = 0.0f) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    // Every display, then the buttons that depend on the player's state.
    void Init();
    void UpdatePlayerInfo();
    void UpdateCampaignInfo();
    void UpdateStageInfo();
    void UpdateDispatchInfo();
    // One NOVICE11 when the expert progress reached its requirement.
    void ClaimExpert();
    void UpdatePerSec();
    void UpdateRush();
    void UpdateAutoPlay();
    void UpdateBoost();
    void UpdatePremium();
    void UpdateTimeReturn();
    void UpdateReturnReward();
    void UpdateNoviceSlot();
    void UpdateLocalize();
    // The rush button unlocks at the first return (heard once).
    void CheckButtonRush();
    void ShowShipInfo();
    void HideShipInfo();
    void ShowBatteryMode();
    void ShowMenu();
    void HideMenu() override;
    void DisableMenu();
    void UpdateMainGUI(bool menuOn);
    bool IsShowingMenu() const override { return isShowingMenu; }

    // The stage timer ring, time seconds played.
    void TimePlayRemain(int time);
    // The damage board from the tally since the last reading (then emptied).
    void UpdateUIDamage();
    // The shares of the formation's heroes, highest first (formation order on ties).
    static std::vector<DmgHeroInTeam> DamageShares(const std::vector<HERO>& formation,
                                                   const std::map<HERO, double>& tally);
    // The big board (preference above 0, absent 1) or the compact strip.
    bool isShowDamageBig() const;
    void ShowDamageIndicator();
    void OnClickButtonHeroDamage();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void BuildTopLeft(engine::ui::Builder& b);
    void BuildTopCentre(engine::ui::Builder& b);
    void BuildTopRight(engine::ui::Builder& b);
    void BuildBottom(engine::ui::Builder& b);
    void BuildMenu(engine::ui::Builder& b);
    void BuildDamageBoard(engine::ui::Builder& b);
    void ListenHub(bool on);
    // Shows the remaining span on a rush countdown.
    void ShowRushCountdown(int cooldown);

    engine::Tween spin_;
};
