/*
 * Fills the panel registry that lets a caller open a screen, popup or bar by its UI_PANEL id
 * without knowing the class. One static method does it, making one PanelInstance::Register call
 * per panel, with the class as template argument and the id as function argument. The class names
 * appear nowhere else here, so each registration depends on its header being included above. The
 * method keeps no state and returns nothing; what it leaves behind is the registry, which must be
 * filled before the first panel is opened by id.
 */
#include "game/launch/GamePanels.h"

#include "game/features/PopupAchievement.h"
#include "game/features/PopupAlphabet.h"
#include "game/features/PopupBuyBattlePass.h"
#include "game/features/PopupChainQuest.h"
#include "game/features/PopupChangeName.h"
#include "game/features/PopupCheckIn.h"
#include "game/features/PopupCheckInExtended.h"
#include "game/features/PopupDailyQuest.h"
#include "game/features/PopupDroneSearchChance.h"
#include "game/features/PopupDroneSearchInfo.h"
#include "game/features/PopupDroneSearchReduceTime.h"
#include "game/features/PopupDroneSearchReward.h"
#include "game/features/PopupFreebie.h"
#include "game/features/PopupLevelReward.h"
#include "game/features/PopupLocalInviteFriend.h"
#include "game/features/PopupLose.h"
#include "game/features/PopupMail.h"
#include "game/features/PopupMailDetail.h"
#include "game/features/PopupMissionReduceTime.h"
#include "game/features/PopupMissionSelectHero.h"
#include "game/features/PopupNewbieEvent.h"
#include "game/features/PopupRankingChoose.h"
#include "game/features/PopupRankingJoin.h"
#include "game/features/PopupRankingReward.h"
#include "game/features/PopupRating.h"
#include "game/features/PopupSetting.h"
#include "game/features/PopupShowReward.h"
#include "game/features/PopupShowRewardFull.h"
#include "game/features/PopupShowRewardRanking.h"
#include "game/features/PopupWeeklyQuest.h"
#include "game/features/PopupWin.h"
#include "game/features/ScreenBattlePass.h"
#include "game/features/ScreenDroneSearch.h"
#include "game/features/ScreenMain.h"
#include "game/features/ScreenMission.h"
#include "game/features/ScreenPlayerProfile.h"
#include "game/heroes/PopupAttackPattern.h"
#include "game/heroes/PopupChannel.h"
#include "game/heroes/PopupChannelConfirm.h"
#include "game/heroes/PopupChannelSelect.h"
#include "game/heroes/PopupCommanderChance.h"
#include "game/heroes/PopupEvoReward.h"
#include "game/heroes/PopupEvolve.h"
#include "game/heroes/PopupEvolveSuccess.h"
#include "game/heroes/PopupHeroFilter.h"
#include "game/heroes/PopupHireChance.h"
#include "game/heroes/PopupItemDetail.h"
#include "game/heroes/PopupMiniTooltip.h"
#include "game/heroes/PopupOpenBoxEffect.h"
#include "game/heroes/PopupReset.h"
#include "game/heroes/PopupSelectReward.h"
#include "game/heroes/PopupTeamBuffInfo.h"
#include "game/heroes/PopupTeamTactic.h"
#include "game/heroes/PopupTooltip.h"
#include "game/heroes/PopupTypeEffectiveInfo.h"
#include "game/heroes/ScreenAcademy.h"
#include "game/heroes/ScreenCommander.h"
#include "game/heroes/ScreenDismiss.h"
#include "game/heroes/ScreenHero.h"
#include "game/heroes/ScreenHeroCollection.h"
#include "game/heroes/ScreenHeroDetail.h"
#include "game/heroes/ScreenHire.h"
#include "game/heroes/ScreenInventory.h"
#include "game/heroes/ScreenRecruitment.h"
#include "game/modes/battery/ScreenBatteryMode.h"
#include "game/modes/element/PopupElementLose.h"
#include "game/modes/element/PopupElementRefreshX2Reward.h"
#include "game/modes/element/PopupElementWin.h"
#include "game/modes/element/ScreenElement.h"
#include "game/modes/field/PopupMergeHero.h"
#include "game/modes/preview/ScreenAttackPreview.h"
#include "game/modes/production/PopupAutoPlay.h"
#include "game/modes/production/PopupOfflineReward.h"
#include "game/modes/production/PopupProductionBoost.h"
#include "game/modes/return/PopupConfirmSelectMap.h"
#include "game/modes/return/PopupReturn.h"
#include "game/modes/return/PopupSelectMap.h"
#include "game/modes/rush/PopupRush.h"
#include "game/modes/training/PopupTrainingLose.h"
#include "game/modes/training/PopupTrainingSelectSlotHero.h"
#include "game/modes/training/PopupTrainingTotalDamage.h"
#include "game/modes/training/PopupTrainingWin.h"
#include "game/modes/training/ScreenTraining.h"
#include "game/shop/PopupSaleHero.h"
#include "game/shop/PopupSaleLevelUp.h"
#include "game/shop/PopupTradeConfirm.h"
#include "game/shop/ScreenBlackMarket.h"
#include "game/shop/ScreenShop.h"
#include "game/shop/ScreenTradeCenter.h"
#include "game/ui/BottomNotification.h"
#include "game/ui/CpNotification.h"
#include "game/ui/PanelInstance.h"
#include "game/ui/PopupBossWarning.h"
#include "game/ui/PopupBuyConfirm.h"
#include "game/ui/PopupConfirm.h"
#include "game/ui/PopupHelp.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupNotify.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/ScreenSplash.h"
#include "game/ui/TopNotification.h"
#ifdef MS_DEV_PANEL
#include "game/dev/PopupCheat.h"
#endif

// The method runs straight through with no condition except the MS_DEV_PANEL block at the end,
// whose guard matches the one around the PopupCheat include; change both together, or a build
// without the macro names a class it has not seen. The compiler does not tie a class to its id:
// two swapped ids still compile, and each would then open the other's panel. Each id stands on one
// line only, so check for an existing line before adding another.
void GamePanels::Register() {
    using P = UI_PANEL;
    // One line per panel, grouped by folder.
    // ui/
    PanelInstance::Register<BottomNotification>(P::BottomNotification);
    PanelInstance::Register<CpNotification>(P::CpNotification);
    PanelInstance::Register<PopupBossWarning>(P::PopupBossWarning);
    // The purchase confirmation has its own class and id beside the general PopupConfirm, so a
    // caller chooses between them by id and not by an argument.
    PanelInstance::Register<PopupBuyConfirm>(P::PopupBuyConfirm);
    PanelInstance::Register<PopupConfirm>(P::PopupConfirm);
    PanelInstance::Register<PopupHelp>(P::PopupHelp);
    PanelInstance::Register<PopupLoading>(P::PopupLoading);
    PanelInstance::Register<PopupNotify>(P::PopupNotify);
    PanelInstance::Register<PopupTutorial>(P::PopupTutorial);
    PanelInstance::Register<PopupWarning>(P::PopupWarning);
    // Ids of full screens turn the class name round: ScreenSplash goes under SplashScreen, while
    // popups and notification bars use the class name as it stands. This is the panel
    // GameManager::Init opens, so the registration has to be done before Init runs.
    PanelInstance::Register<ScreenSplash>(P::SplashScreen);
    PanelInstance::Register<TopNotification>(P::TopNotification);
    // features/
    PanelInstance::Register<PopupDroneSearchChance>(P::PopupDroneSearchChance);
    PanelInstance::Register<PopupDroneSearchInfo>(P::PopupDroneSearchInfo);
    PanelInstance::Register<PopupDroneSearchReduceTime>(P::PopupDroneSearchReduceTime);
    PanelInstance::Register<PopupDroneSearchReward>(P::PopupDroneSearchReward);
    PanelInstance::Register<PopupFreebie>(P::PopupFreebie);
    PanelInstance::Register<PopupLocalInviteFriend>(P::PopupLocalInviteFriend);
    // This result popup and PopupWin are separate from the element and training ones registered
    // under modes/, which have ids of their own. A change to this pair leaves those modes' results
    // as they are.
    PanelInstance::Register<PopupLose>(P::PopupLose);
    PanelInstance::Register<PopupMail>(P::PopupMail);
    PanelInstance::Register<PopupMailDetail>(P::PopupMailDetail);
    // The one popup whose id differs from its class: PopupChangeName is opened as
    // PopupChangeNickName. Searching for the class name alone misses the callers that open it by
    // id.
    PanelInstance::Register<PopupChangeName>(P::PopupChangeNickName);
    PanelInstance::Register<PopupLevelReward>(P::PopupLevelReward);
    PanelInstance::Register<PopupRankingChoose>(P::PopupRankingChoose);
    PanelInstance::Register<PopupRankingJoin>(P::PopupRankingJoin);
    PanelInstance::Register<PopupRankingReward>(P::PopupRankingReward);
    PanelInstance::Register<PopupSetting>(P::PopupSetting);
    // The ranking form of the reward popup is a class of its own, as are PopupShowReward and
    // PopupShowRewardFull below. Each has its own id, so the id passed by the caller decides which
    // of the three appears.
    PanelInstance::Register<PopupShowRewardRanking>(P::PopupShowRewardRanking);
    PanelInstance::Register<ScreenPlayerProfile>(P::PlayerProfileScreen);
    PanelInstance::Register<PopupMissionReduceTime>(P::PopupMissionReduceTime);
    PanelInstance::Register<PopupMissionSelectHero>(P::PopupMissionSelectHero);
    PanelInstance::Register<PopupRating>(P::PopupRating);
    PanelInstance::Register<PopupShowReward>(P::PopupShowReward);
    PanelInstance::Register<PopupShowRewardFull>(P::PopupShowRewardFull);
    PanelInstance::Register<PopupWin>(P::PopupWin);
    PanelInstance::Register<ScreenDroneSearch>(P::DroneSearchScreen);
    // The panel and the scene are registered apart: this line supplies the main screen's template,
    // while GameScenes::Register ties the name MAIN to the builder of the scene's objects. Loading
    // the scene and opening the panel are therefore separate steps, and
    // GameManager::OnLoadMainScene shows the main menu once the scene stands.
    PanelInstance::Register<ScreenMain>(P::MainScreen);
    PanelInstance::Register<ScreenMission>(P::MissionScreen);
    PanelInstance::Register<PopupAchievement>(P::PopupAchievement);
    PanelInstance::Register<PopupAlphabet>(P::PopupAlphabet);
    PanelInstance::Register<PopupBuyBattlePass>(P::PopupBuyBattlePass);
    PanelInstance::Register<PopupChainQuest>(P::PopupChainQuest);
    // The plain and the extended check-in are two panels with two ids. Code that opens one does
    // not get the other by itself, so the choice has to be made before the id is passed on.
    PanelInstance::Register<PopupCheckIn>(P::PopupCheckIn);
    PanelInstance::Register<PopupCheckInExtended>(P::PopupCheckInExtended);
    PanelInstance::Register<PopupDailyQuest>(P::PopupDailyQuest);
    PanelInstance::Register<PopupNewbieEvent>(P::PopupNewbieEvent);
    PanelInstance::Register<PopupWeeklyQuest>(P::PopupWeeklyQuest);
    PanelInstance::Register<ScreenBattlePass>(P::BattlePassScreen);
    // heroes/
    PanelInstance::Register<PopupAttackPattern>(P::PopupAttackPattern);
    PanelInstance::Register<PopupEvoReward>(P::PopupEvoReward);
    PanelInstance::Register<PopupEvolve>(P::PopupEvolve);
    PanelInstance::Register<PopupEvolveSuccess>(P::PopupEvolveSuccess);
    PanelInstance::Register<PopupHeroFilter>(P::PopupHeroFilter);
    // PopupMiniTooltip and PopupTooltip are registered independently, so both ids must stay even
    // if their contents look alike.
    PanelInstance::Register<PopupMiniTooltip>(P::PopupMiniTooltip);
    PanelInstance::Register<PopupTeamBuffInfo>(P::PopupTeamBuffInfo);
    PanelInstance::Register<PopupTooltip>(P::PopupTooltip);
    PanelInstance::Register<ScreenHeroDetail>(P::HeroDetailScreen);
    // The three channel popups have one id each, so each can be opened by itself; nothing in this
    // list links them or sets an order between them.
    PanelInstance::Register<PopupChannel>(P::PopupChannel);
    PanelInstance::Register<PopupChannelConfirm>(P::PopupChannelConfirm);
    PanelInstance::Register<PopupChannelSelect>(P::PopupChannelSelect);
    PanelInstance::Register<PopupReset>(P::PopupReset);
    PanelInstance::Register<PopupTeamTactic>(P::PopupTeamTactic);
    PanelInstance::Register<PopupTypeEffectiveInfo>(P::PopupTypeEffectiveInfo);
    PanelInstance::Register<ScreenDismiss>(P::DismissScreen);
    PanelInstance::Register<ScreenHero>(P::HeroScreen);
    PanelInstance::Register<ScreenHeroCollection>(P::HeroCollectionScreen);
    PanelInstance::Register<PopupCommanderChance>(P::PopupCommanderChance);
    PanelInstance::Register<PopupHireChance>(P::PopupHireChance);
    PanelInstance::Register<PopupItemDetail>(P::PopupItemDetail);
    PanelInstance::Register<PopupOpenBoxEffect>(P::PopupOpenBoxEffect);
    PanelInstance::Register<PopupSelectReward>(P::PopupSelectReward);
    PanelInstance::Register<ScreenAcademy>(P::AcademyScreen);
    PanelInstance::Register<ScreenCommander>(P::CommanderScreen);
    PanelInstance::Register<ScreenHire>(P::HireScreen);
    PanelInstance::Register<ScreenInventory>(P::InventoryScreen);
    PanelInstance::Register<ScreenRecruitment>(P::RecruitmentScreen);
    // modes/
    PanelInstance::Register<PopupElementLose>(P::PopupElementLose);
    PanelInstance::Register<PopupElementRefreshX2Reward>(P::PopupElementRefreshX2Reward);
    PanelInstance::Register<PopupElementWin>(P::PopupElementWin);
    // Registers only the panel. The ELEMENT scene has its own entry in GameScenes::Register and is
    // built by ElementScene::Build, so removing or renaming one does not change the other.
    PanelInstance::Register<ScreenElement>(P::ElementScreen);
    PanelInstance::Register<PopupMergeHero>(P::PopupMergeHero);
    // Registered with the modes because its class lives in the production folder, though it is one
    // of the popups the main scene can show first, after the login or a long absence.
    PanelInstance::Register<PopupOfflineReward>(P::PopupOfflineReward);
    PanelInstance::Register<PopupProductionBoost>(P::PopupProductionBoost);
    PanelInstance::Register<PopupAutoPlay>(P::PopupAutoPlay);
    // The exception among the screens: its id keeps Screen in front and adds Save, so
    // ScreenBatteryMode is opened as ScreenBatterySaveMode and not under a name ending in Screen.
    PanelInstance::Register<ScreenBatteryMode>(P::ScreenBatterySaveMode);
    PanelInstance::Register<PopupConfirmSelectMap>(P::PopupConfirmSelectMap);
    PanelInstance::Register<PopupReturn>(P::PopupReturn);
    PanelInstance::Register<PopupRush>(P::PopupRush);
    PanelInstance::Register<PopupSelectMap>(P::PopupSelectMap);
    PanelInstance::Register<PopupTrainingLose>(P::PopupTrainingLose);
    PanelInstance::Register<PopupTrainingSelectSlotHero>(P::PopupTrainingSelectSlotHero);
    PanelInstance::Register<PopupTrainingTotalDamage>(P::PopupTrainingTotalDamage);
    PanelInstance::Register<PopupTrainingWin>(P::PopupTrainingWin);
    PanelInstance::Register<ScreenTraining>(P::TrainingScreen);
    // Serves the attack preview, which GameManager::launchPreview can ask for in place of the main
    // scene's first popups. As with training and element, the scene of that mode (PREVIEW) is
    // registered separately in GameScenes.
    PanelInstance::Register<ScreenAttackPreview>(P::AttackPreviewScreen);
    // shop/
    PanelInstance::Register<PopupSaleHero>(P::PopupSaleHero);
    PanelInstance::Register<PopupSaleLevelUp>(P::PopupSaleLevelUp);
    PanelInstance::Register<PopupTradeConfirm>(P::PopupTradeConfirm);
    PanelInstance::Register<ScreenBlackMarket>(P::BlackMarketScreen);
    PanelInstance::Register<ScreenShop>(P::ShopScreen);
    // The last registration made in each build. The one after it is compiled only when
    // MS_DEV_PANEL is defined; otherwise this method registers nothing under the PopupCheat id, so
    // code that opens that panel needs the same guard.
    PanelInstance::Register<ScreenTradeCenter>(P::TradeCenterScreen);
#ifdef MS_DEV_PANEL
    // dev/
    PanelInstance::Register<PopupCheat>(P::PopupCheat);
#endif
}
