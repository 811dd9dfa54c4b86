#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/bullets/pipeline/SalvixBulletPlayer.h"

// A bullet that grows from scaleSizeBegin to scale over time seconds of each
// flight; its struck area grows with it.
class SalvixBulletScale : public SalvixBulletPlayer {
  public:
    float scale = 2.0f;
    float time = 1.0f;
    engine::Vector2 boundSize{1.0f, 1.0f};
    engine::Vector3 scaleSizeBegin{0.0f, 0.0f, 0.0f};

    void Shot(float speed, float angle, float accelSpeed, float accelTurn, float accelTurnTime, bool homing,
              float timeHomming, engine::Transform* homingTarget, float homingAngleSpeed, bool wave,
              float waveSpeed, float waveRangeSize, bool pauseAndResume, float pauseTime, float resumeTime,
              bool canSpeedTurnBack, float speedBulletWhenStop, float timeDelayHomming, float timeOffset,
              bool canReflect, bool canChangeAngle, float timeStartChangeAngle, float angleChange) override;

  protected:
    void OnDisable() override;
};
