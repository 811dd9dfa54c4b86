#pragma once

#include "game/config/enums/EnumTraits.h"

// The key of every badge and navigation target; member names also name the
// badge sprites, the navigation targets and the button icons. TOTAL in a
// badge refresh stands for every feature.
// clang-format off
#define MS_ENUM_ShortcutType(X)                                                                   \
    X(NONE, 0) X(MainMenu) X(Academy) X(HeroList) X(Return) X(Inventory) X(Shop) X(Trade)         \
    X(DailyQuest) X(WeeklyQuest) X(Achievement) X(ChainQuest) X(Radar) X(BatteryMode) X(Mail)     \
    X(Announcement) X(Checkin) X(Setting) X(ProductionBoost) X(AutoPlay) X(PlayerProfile) X(Rush) \
    X(Commander) X(Freebie) X(ElementBattle) X(Alphabet) X(Mission) X(SubscriptionShop) X(Hire)   \
    X(HeroCollection) X(BattlePass) X(Training) X(LocalInvite) X(DiamonsAds) X(BlackMarket)       \
    X(Element) X(LoginFacebook) X(NewbieEvent) X(PowerUpResources) X(Checkin_NewUser)             \
    X(Checkin_Daily) X(Checkin_ReturnUser) X(Premium) X(Fanpage) X(NewbieQuest) X(NewbieCheckin)  \
    X(TermOfService) X(Recruitment) X(TOTAL)
// clang-format on
MS_DEFINE_ENUM(ShortcutType, MS_ENUM_ShortcutType)
