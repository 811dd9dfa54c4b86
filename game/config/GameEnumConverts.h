#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vector3.h"

// Per-side values of a unit, indexed by its group id: 0 the player's squad,
// 1 the opposing side.
class GameEnumConverts {
  public:
    // Homing direction: the squad homes to the right, the other side to the left.
    static constexpr std::array<engine::Vector3, 2> CONVERT_ID_GROUP_TO_DIRECTION_HOMMING{{
        {1.0f, 0.0f, 0.0f},
        {-1.0f, 0.0f, 0.0f},
    }};
    // Facing angle in degrees.
    static constexpr std::array<float, 2> CONVERT_ID_GROUP_TO_DIRECTION{{0.0f, 180.0f}};

    // Lookups that tolerate a group id outside 0..1: it logs an error and
    // answers as for the squad (0).
    static engine::Vector3 HomingDirection(std::int32_t idGroup);
    static float Direction(std::int32_t idGroup);
};
