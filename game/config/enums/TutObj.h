#pragma once

#include "game/config/enums/EnumTraits.h"

// Ids of the objects a tutorial step points at. The battle-field ids
// (Novice1_1, Novice1_2, Ship, Novice2_1, Novice10_1, Novice10_2) are only
// moved forward; the others are also raised above the dimming layer.
// clang-format off
#define MS_ENUM_TutObj(X)                                                                    \
    X(NONE, 0) X(Novice1_1, 1) X(Novice1_2, 2) X(Ship, 3) X(Menu, 4) X(ShortcutAcademy, 5)   \
    X(ReduceProductButton, 6) X(AcademyBackButton, 7) X(Novice2_1, 8) X(Novice10_1, 9)       \
    X(Novice10_2, 10) X(ShortcutHero, 11) X(MidoriLevelUpBtn, 12) X(ShortcutReturn, 13)      \
    X(ButtonReturn, 14) X(ThunderZoneButton, 15) X(ConfirmReturnButton, 16)                  \
    X(AvatarMidori, 17) X(UpgradeButton, 18) X(AtkUpgradeButton, 19) X(ShortcutAutoPlay, 20) \
    X(FreeAutoPlay, 21) X(EvoButton, 22) X(ConfirmEvoButton, 23) X(HeroBackBtn, 24)          \
    X(TrainingShortcutBtn, 25) X(ChallengeBtn, 26) X(EditDeckBtn, 27)                        \
    X(StartChallengeBtn, 28) X(SecretaryShortcutBtn, 29) X(DroneShortcutBtn, 30)             \
    X(Drone1Btn, 31) X(StartSearchBtn, 32) X(SearchConfirmBtn, 33) X(SaveDeckBtn, 34)        \
    X(HireShortcutBtn, 35) X(AlphabetShortcutBtn, 36) X(FirstHeroInFormation, 37)
// clang-format on
MS_DEFINE_ENUM(TutObj, MS_ENUM_TutObj)
