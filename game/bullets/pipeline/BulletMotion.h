#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

// One bullet's motion state for one step, as the movement job reads and
// changes it (flags as 0 or 1).
struct BulletMotion {
    engine::Vector3 direction;  // normalised up vector before this step
    float speed = 0.0f;
    float accelSpeed = 0.0f;
    float angle = 0.0f;
    float accelTurn = 0.0f;
    float accelTurnTime = 0.0f;  // homing acts only once the own clock is past it
    std::int32_t homing = 0;     // as the flag stood before the target query
    engine::Vector3 homingTarget;
    float homingAngleSpeed = 0.0f;
    std::int32_t wave = 0;
    float waveSpeed = 0.0f;
    float waveRangeSize = 0.0f;
    std::int32_t pauseAndResume = 0;
    float pauseTime = 0.0f;
    float resumeTime = 0.0f;
    float selfFrameCnt = 0.0f;
    float selfTimeCount = 0.0f;
    float countTimeHomming = 0.0f;
    std::int32_t isCollapPassive = 0;
    std::int32_t canSpeedTurnBack = 0;
    float speedBulletWhenStop = 0.0f;
    float timeDelayHomming = 0.0f;
    float timeOffset = 0.0f;
    std::int32_t canChangeAngle = 0;
    float timeStartChangeAngle = 0.0f;
    float angleChange = 0.0f;
};
