/*
 * Ties a growth tween to each flight. Shot resets the box and scale, starts the tween and then
 * hands all its arguments to the base launch, while OnDisable stops the tween.
 */
#include "game/bullets/shots/SalvixBulletScale.h"

#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"

void SalvixBulletScale::Shot(float speed, float angle, float accelSpeed, float accelTurn, float accelTurnTime,
                             bool homing, float timeHomming, engine::Transform* homingTarget,
                             float homingAngleSpeed, bool wave, float waveSpeed, float waveRangeSize,
                             bool pauseAndResume, float pauseTime, float resumeTime, bool canSpeedTurnBack,
                             float speedBulletWhenStop, float timeDelayHomming, float timeOffset,
                             bool canReflect, bool canChangeAngle, float timeStartChangeAngle,
                             float angleChange) {
    engine::Transform* t = cachedTransform();
    // A tween left on this transform would compete with the new one for the scale, so it is
    // stopped before the starting scale is written.
    engine::Tweens::Kill(t);
    boundObject.size = boundSize;
    t->SetLocalScale(scaleSizeBegin);
    // With the default values the transform goes from scale 0 to 2 within one second.
    engine::Tweens::Scale(t, scale, time);
    SalvixBulletPlayer::Shot(speed, angle, accelSpeed, accelTurn, accelTurnTime, homing, timeHomming,
                             homingTarget, homingAngleSpeed, wave, waveSpeed, waveRangeSize, pauseAndResume,
                             pauseTime, resumeTime, canSpeedTurnBack, speedBulletWhenStop, timeDelayHomming,
                             timeOffset, canReflect, canChangeAngle, timeStartChangeAngle, angleChange);
}

void SalvixBulletScale::OnDisable() {
    // The transform outlives the flight in the pool, so a bullet released halfway through its
    // growth must not go on scaling there.
    engine::Tweens::Kill(cachedTransform());
    SalvixBulletPlayer::OnDisable();
}
