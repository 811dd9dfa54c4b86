#pragma once

#include "game/config/enums/HERO.h"
#include "game/config/enums/SETTING.h"
#include "game/config/enums/SHOP_PACK.h"
#include "game/config/enums/ShortcutType.h"
#include "game/config/enums/UI_PANEL.h"
#include "game/core/BossBarSlot.h"
#include "game/core/EventChannel.h"
#include "game/core/Singleton.h"

class AbsPlayerController;

// The global event hub: the one place where components announce changes of
// state to each other. A persistent manager that comes with the splash scene;
// its channels are made with it and never replaced, so a reference to one
// stays valid for the run. It holds no other state and raises nothing itself.
//
//   auto* hub = EventGlobalManager::Instance();
//   hub->OnUpdateResource.AddListener(this, &UIResourceBar::Refresh);   // once
//   hub->OnUpdateHeroParameter.Raise(HERO::TOTAL);
//   if (auto* hub = EventGlobalManager::Peek())                          // on destroy
//       hub->OnUpdateResource.RemoveListener(this, &UIResourceBar::Refresh);
class EventGlobalManager : public Singleton<EventGlobalManager> {
  public:
    EventGlobalManager();
    ~EventGlobalManager() override;

    EventChannel<> UpdateTimePerSecond;  // once a second, from the splash scene on
    EventChannel<> OnGlobalSync;
    EventChannel<> OnGamePause;
    EventChannel<> OnStartLoadScene;
    EventChannel<> OnFinishLoadScene;
    EventChannel<> OnEnemyDie;
    EventChannel<> OnEnemyGoneHome;
    EventChannel<> OnAllEnemyGoneHome;
    EventChannel<> PassLevel;
    EventChannel<> OnSpawnLevel;
    EventChannel<> OnUpdateBuff;
    EventChannel<> OnLevelUpAcademy;
    EventChannel<HERO> OnUpdateHeroParameter;  // a hero code; HERO::TOTAL addresses every hero
    EventChannel<> OnUpdateHeroInfo;
    EventChannel<> OnUpdateResource;
    EventChannel<> OnUpdateFormation;
    EventChannel<HERO> OnUpdateEvoInfo;
    EventChannel<AbsPlayerController*> OnPlayerDie;  // the dying unit
    EventChannel<> ClearAndSpawnNewLevel;
    EventChannel<> OnStartReturn;
    EventChannel<> OnEndReturn;
    EventChannel<> OnStartRush;
    EventChannel<> OnEndRush;
    EventChannel<int> TimeRemainLevel;  // seconds played on the current stage
    EventChannel<HERO> OnActiveClickHero;
    EventChannel<> OnDeactiveClickHero;
    EventChannel<> DropBall;
    EventChannel<> ReloadBall;
    EventChannel<HERO, int> OnAddHeroToDismiss;       // hero, star
    EventChannel<HERO, int> OnRemoveHeroFromDismiss;  // hero, star
    EventChannel<> ActiveSuppliesBox;
    EventChannel<> OpenSuppliesBox;
    EventChannel<> OnAutoPlayFrame;
    EventChannel<> OnResetNewDay;
    EventChannel<> OnUpdateQuest;
    EventChannel<> OnDispatchNovice;
    EventChannel<ShortcutType> OnUpdateLocalNotification;
    EventChannel<UI_PANEL> ReloadUIPanel;
    EventChannel<> OnUpdateBattlePass;
    EventChannel<> OnTrainingChangeFormation;
    EventChannel<double> OnTrainingLoadCPPlayer;  // the training team's combat power
    EventChannel<> OnTrainingUpdateTeamTatic;
    EventChannel<> OnTrainingStartBattle;
    EventChannel<bool> OnTrainingEndBattle;  // true when the player's team won
    EventChannel<> OnTrainingSelectFloor;
    EventChannel<> OnTrainingReloadScreen;
    EventChannel<> OnElementUpdateTeamTatic;
    EventChannel<> OnElementBeginBattle;
    EventChannel<> OnElementStartBattle;
    EventChannel<bool> OnElementEndBattle;  // true when the boss was beaten
    EventChannel<> OnElementReloadUI;
    EventChannel<> OnCurrentStageChange;
    EventChannel<> OnMaxStageChange;
    EventChannel<> OnLevelStageChange;
    EventChannel<> OnCurrentLevelPercentChange;
    EventChannel<> OnNumberNoviceChange;
    EventChannel<> OnReloadData;
    EventChannel<SETTING> OnUpdateSetting;
    EventChannel<> OnBuyDailyBonus;
    EventChannel<> OnBuyPowerUpPack;
    EventChannel<> OnReloadSoundPlayerShoot;
    EventChannel<SHOP_PACK> OnBuyShopPack;
    EventChannel<> OnReloadShopSale;
    EventChannel<> OnChangeLanguage;
    EventChannel<> OnReloadRankingInfo;
    EventChannel<> OnUpdateSlotDamageHero;
    EventChannel<> OnUpdateShipTier;
    EventChannel<bool> OnActiveTapToStart;  // tap-to-start on or off
    EventChannel<> CheckShopPackAvailable;
    EventChannel<> OnBuyBattlePass;
    // The heads-up display redraws the player level, the stage and the stage
    // bar (a new campaign stage), or its novice slots (the field changed).
    EventChannel<> OnRefreshStageHud;
    EventChannel<> OnRefreshNoviceSlots;
    // A campaign mini-boss asks for the heads-up display's boss bar; the
    // slot stays empty when no screen lends one.
    EventChannel<BossBarSlot&> OnAskBossBar;

  protected:
    // A splash reload brings a second hub; the first one (and every listener
    // on it) stays.
    void OnCreated() override;
};
