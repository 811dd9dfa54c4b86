#pragma once

#include "game/config/enums/EnumTraits.h"

// The sound effect cues.
// clang-format off
#define MS_ENUM_TYPE_SOUND(X)                                                                        \
    X(NONE, -1) X(CLICK_BUTTON, 0) X(CLAIM_BUTTON) X(OPEN_POPUP) X(OPEN_POPUP_REWARD) X(UPGRADE_HERO) \
    X(LEVEL_UP_HERO) X(LEVEL_UP_ACADEMY) X(LEVEL_UP_COMMANDER) X(EVOLVE_SUCCESS) X(SELECT_HERO)      \
    X(SAVE_HERO) X(CLOSE_POPUP) X(OPEN_SHIP) X(MERGE) X(RETURN) X(WIN) X(LOSE) X(TIME_DOWN)           \
    X(NOT_ENOUGH_CURENCY)
// clang-format on
MS_DEFINE_ENUM(TYPE_SOUND, MS_ENUM_TYPE_SOUND)
