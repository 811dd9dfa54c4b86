#pragma once

#include "game/config/enums/EnumTraits.h"

// The id of each saved-data part. No part uses LOG_DATA.
// clang-format off
#define MS_ENUM_DATA_KEY(X)                                                               \
    X(NONE, 0) X(RESOURCE_DATA, 1) X(HERO_DATA, 2) X(ACADEMY_DATA, 3) X(CAMPAIGN_DATA, 4) \
    X(OTHER_DATA, 5) X(PRODUCT_DATA, 6) X(FORMATION_DATA, 7) X(COMMANDER_DATA, 8)         \
    X(IAP_DATA, 9)                                                                        \
    X(DRONESEARCH_DATA, 10) X(BUFF_DATA, 11) X(QUEST_DATA, 12) X(HIRE_DATA, 13)           \
    X(MISSION_DATA, 14)                                                                   \
    X(BATTLE_PASS_DATA, 15) X(TRAINING_TEAM_DATA, 16) X(LOG_DATA, 17)                     \
    X(PUSH_NOTIFICATION_DATA, 18) X(ELEMENT_TEAM_DATA, 19)                                \
    X(LOCAL_SETTING_DATA, 20) X(TUTORIAL_DATA, 21) X(RECRUITMENT_DATA, 22)
// clang-format on
MS_DEFINE_ENUM(DATA_KEY, MS_ENUM_DATA_KEY)
