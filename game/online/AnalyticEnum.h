#pragma once

#include "game/config/enums/EnumTraits.h"

// Why a grant or cost happened: tags the analytics events and, for
// ResetHero, changes how heroes are granted.
// clang-format off
#define MS_ENUM_AnalyticAction(X)                                                                    \
    X(Iap, 0) X(BuyShopPack, 1) X(BuyShopDailyBonus, 2) X(BuyBlackMarket, 3) X(TradeFromDiamond, 4)   \
    X(Achievement, 5) X(WeeklyQuest, 6) X(DailyQuest, 7) X(Drone, 8) X(Mission, 9) X(ChainQuest, 10) \
    X(LevelReward, 11) X(BattlePass, 12) X(Mail, 13) X(Free, 14) X(CheckIn, 15)                      \
    X(ProductionBoost, 16) X(Rush, 17) X(DailyBoss, 18) X(TradeCenter, 19) X(ClearStage, 20)         \
    X(Return, 21) X(LevelUpHero, 22) X(UpgradeHero, 23) X(EvoHero, 24) X(ResetHero, 25)              \
    X(MergeHero, 26) X(MergeNovice, 27) X(UpgradeAcademy, 28) X(AutoPlay, 29) X(Channel, 30)         \
    X(Commander, 31) X(Tutorial, 32) X(SupplyBox, 33) X(WatchAds, 34) X(InviteFriend, 35)            \
    X(Alphabet, 36) X(Training, 37) X(Other, 38) X(Recruitment, 39)
// clang-format on
MS_DEFINE_ENUM(AnalyticAction, MS_ENUM_AnalyticAction)

// Which fight a play-mode event names.
#define MS_ENUM_AnalyticPlayMode(X) X(Campaign, 0) X(Training, 1) X(DailyBoss, 2)
MS_DEFINE_ENUM(AnalyticPlayMode, MS_ENUM_AnalyticPlayMode)

// The analytics enumerations under the names the game uses (AnalyticEnum::Action::Rush).
namespace AnalyticEnum {
using Action = ::AnalyticAction;
using PlayMode = ::AnalyticPlayMode;
}  // namespace AnalyticEnum
