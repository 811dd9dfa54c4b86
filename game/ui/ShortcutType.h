#pragma once

#include "game/config/enums/EnumTraits.h"

// The key of every badge and navigation target. Member names are used as
// texts: the badge sprite, the navigation target and the button icon.
// In a badge refresh request TOTAL stands for every feature.
// clang-format off
#define MS_ENUM_ShortcutType(X)                                                               \
    X(NONE, 0) X(MainMenu, 1) X(Academy, 2) X(HeroList, 3) X(Return, 4) X(Inventory, 5)       \
    X(Shop, 6) X(Trade, 7) X(DailyQuest, 8) X(WeeklyQuest, 9) X(Achievement, 10)              \
    X(ChainQuest, 11) X(Radar, 12) X(BatteryMode, 13) X(Mail, 14) X(Announcement, 15)         \
    X(Checkin, 16) X(Setting, 17) X(ProductionBoost, 18) X(AutoPlay, 19) X(PlayerProfile, 20) \
    X(Rush, 21) X(Commander, 22) X(Freebie, 23) X(ElementBattle, 24) X(Alphabet, 25)          \
    X(Mission, 26) X(SubscriptionShop, 27) X(Hire, 28) X(HeroCollection, 29)                  \
    X(BattlePass, 30) X(Training, 31) X(LocalInvite, 32) X(DiamonsAds, 33)                    \
    X(BlackMarket, 34) X(Element, 35) X(LoginFacebook, 36) X(NewbieEvent, 37)                 \
    X(PowerUpResources, 38) X(Checkin_NewUser, 39) X(Checkin_Daily, 40)                       \
    X(Checkin_ReturnUser, 41) X(Premium, 42) X(Fanpage, 43) X(NewbieQuest, 44)                \
    X(NewbieCheckin, 45) X(TermOfService, 46) X(Recruitment, 47) X(TOTAL, 48)
// clang-format on
MS_DEFINE_ENUM(ShortcutType, MS_ENUM_ShortcutType)
