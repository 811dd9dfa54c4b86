#pragma once

#include "game/config/enums/EnumTraits.h"

// The id of every screen, popup and bar. The member name decides the panel's
// kind (GetPanelType): "Screen", "Tutorial", "Popup", "Noti", in that order.
// clang-format off
#define MS_ENUM_UI_PANEL(X)                                                                          \
    X(NONE, 0) X(MainScreen) X(HeroScreen) X(AcademyScreen) X(PopupNotify) X(PopupConfirm)          \
    X(PopupTooltip) X(PopupMiniTooltip) X(PopupShowReward) X(SplashScreen) X(PopupWin) X(PopupLose) \
    X(HeroDetailScreen) X(PopupEvolve) X(PopupOfflineReward) X(PopupReturn) X(PopupSelectMap)       \
    X(PopupConfirmSelectMap) X(PopupEvoReward) X(PopupTeamBuffInfo) X(PopupReset)                   \
    X(PopupTeamTactic) X(PopupAttackPattern) X(PlayerProfileScreen) X(PopupProductionBoost)         \
    X(PopupAutoPlay) X(PopupWarning) X(PopupChangeNickName) X(PopupAlphabet) X(PopupBuyConfirm)     \
    X(DismissScreen) X(PopupRush) X(InventoryScreen) X(PopupBossWarning) X(PopupItemDetail)         \
    X(CommanderScreen) X(DroneSearchScreen) X(PopupDroneSearchInfo) X(PopupDroneSearchChance)       \
    X(PopupDroneSearchReward) X(PopupDroneSearchReduceTime) X(PopupCheckIn)                         \
    X(PopupCheckInExtended) X(PopupFreebie) X(ShopScreen) X(TradeCenterScreen) X(HireScreen)        \
    X(PopupDailyQuest) X(PopupWeeklyQuest) X(PopupChainQuest) X(PopupAchievement)                   \
    X(PopupHireChance) X(MissionScreen) X(PopupMissionSelectHero) X(PopupMissionReduceTime)         \
    X(PopupTypeEffectiveInfo) X(PopupMergeHero) X(PopupTradeConfirm) X(PopupHeroFilter)             \
    X(PopupHelp) X(TopNotification) X(CpNotification) X(HeroCollectionScreen) X(BattlePassScreen)   \
    X(TrainingScreen) X(PopupTrainingSelectSlotHero) X(PopupTrainingWin) X(PopupTrainingLose)       \
    X(PopupTrainingTotalDamage) X(PopupCommanderChance) X(PopupLocalInviteFriend)                   \
    X(BottomNotification) X(ElementScreen) X(PopupElementRefreshX2Reward) X(PopupElementWin)        \
    X(PopupElementLose) X(BlackMarketScreen) X(ScreenBatterySaveMode) X(PopupMail)                  \
    X(PopupMailDetail) X(PopupLoading) X(PopupChannel) X(PopupChannelSelect)                        \
    X(PopupChannelConfirm) X(PopupNewbieEvent) X(PopupSetting) X(PopupTutorial) X(PopupSaleHero)    \
    X(PopupSaleLevelUp) X(PopupLevelReward) X(PopupRankingReward) X(PopupRankingChoose)             \
    X(PopupRankingJoin) X(PopupShowRewardFull) X(PopupOpenBoxEffect) X(PopupSelectReward)           \
    X(PopupEvolveSuccess) X(PopupCheat) X(RecruitmentScreen) X(PopupShowRewardRanking)              \
    X(PopupBuyBattlePass) X(PopupRating) X(AttackPreviewScreen)
// clang-format on
MS_DEFINE_ENUM(UI_PANEL, MS_ENUM_UI_PANEL)
