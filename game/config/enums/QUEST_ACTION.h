#pragma once

#include "game/config/enums/EnumTraits.h"

// The countable actions quests track; also the keys of battle-pass exp.
// clang-format off
#define MS_ENUM_QUEST_ACTION(X)                                                          \
    X(NONE, 0) X(COMBINE_NOVICE, 1) X(COLLECT_SUPPLY, 2) X(RETURN, 3)                    \
    X(USE_PRODUCTION_BOOST, 4) X(COMPLETE_SEARCH, 5)                                     \
    X(RUSH, 6) X(ELEMENT_BATTLE, 7) X(STAGE_COMPLETE, 8) X(COLLECT_ALPHABET, 9)          \
    X(COMPLETE_DAILY_QUEST, 10) X(COLLECT_THUNDER, 11)                                   \
    X(COLLECT_FIRE, 12) X(COLLECT_WATER, 13) X(COLLECT_WOOD, 14) X(COLLECT_RARE, 15)     \
    X(COLLECT_EPIC, 16) X(COLLECT_LEGEND, 17)                                            \
    X(PASS_THUNDER_STAGE, 18) X(PASS_FIRE_STAGE, 19) X(PASS_WATER_STAGE, 20)             \
    X(PASS_WOOD_STAGE, 21) X(PASS_TRAINING_STAGE, 22) X(COMPLETE_MISSION, 23)            \
    X(SOCIAL_SHARE, 24) X(DISMISS, 25) X(DISPATCH_NOVICE, 26) X(LEVELUP_HERO, 27)        \
    X(UPGRADE_HERO, 28) X(SEND_DRONE, 29)                                                \
    X(START_MISSION_4, 30) X(START_MISSION_5, 31) X(START_MISSION_6, 32)                 \
    X(START_MISSION_7, 33) X(WEEKLY_DRONE, 34) X(WEEKLY_MISSION_46, 35)                  \
    X(WEEKLY_MISSION_57, 36) X(SEND_DRONE_1, 37) X(SEND_DRONE_2, 38) X(SEND_DRONE_3, 39) \
    X(WEEKLY_DRONE_BY_LEVEL, 40) X(WEEKLY_RETURN, 41)                                    \
    X(COMBINE_NOVICE10, 42) X(WEEKLY_COMBINE, 43) X(WEEKLY_COLLECT_EPIC, 44)             \
    X(WEEKLY_COLLECT_LEGEND, 45) X(COMBINE_NOVICE8, 46) X(COMBINE_NOVICE9, 47)           \
    X(UPGRADE_HERO_500ABOVE, 48) X(UPGRADE_HERO_600ABOVE, 49) X(RETURN_THUNDER, 50)      \
    X(UPGRADE_HERO_EPIC5, 51) X(EVOLVE_LISA, 52) X(NEWBIE_QUEST, 53)                     \
    X(COMBINE_NOVICE11, 54)
// clang-format on
MS_DEFINE_ENUM(QUEST_ACTION, MS_ENUM_QUEST_ACTION)
