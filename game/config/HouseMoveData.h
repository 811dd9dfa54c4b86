/*
 * Holds the movement settings of a wave at its home slots, with defaults that mean no movement.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/Easing.h"
#include "game/config/enums/MoveOnHouseRule.h"

class ConfigObject;

// How a wave's enemies move at their home slots.
class HouseMoveData {
  public:
    MoveOnHouseRule moveOnHouseRule = MoveOnHouseRule::NOTMOVE;
    engine::Ease moveOnHouseEase = engine::Ease::Linear;
    float moveOnHouseTime = 1.0f;
    engine::Vector3 v3_MoveOnStartOffset;
    engine::Vector3 v3_MoveOnEndOffset;

    // Returns a separate object, so changing the copy's fields leaves this one as it was.
    HouseMoveData Clone() const { return *this; }
    static HouseMoveData Read(ConfigObject& o);
};
