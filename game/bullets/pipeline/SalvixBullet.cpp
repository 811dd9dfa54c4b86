/*
 * Carries a bullet through its pooled life: enabling lists it in the manager, Init sets its
 * shooter and side, Shot stores the motion values, and disabling takes it off the list and back to
 * its pool. The motion itself is not computed here; the passes read and write these fields through
 * the accessors. The shooting flag ties the two ends together, as Shot needs it cleared.
 */
#include "game/bullets/pipeline/SalvixBullet.h"

#include "engine/physics2d/BoxCollider2D.h"
#include "game/bullets/pipeline/BulletPoolList.h"
#include "game/bullets/pipeline/SalvixBulletManager.h"
#include "game/bullets/pipeline/SalvixTransformExtention.h"

// A fixed point high above the origin, whatever m_homingTarget holds; a class that chases its
// target overrides this.
engine::Vector3 SalvixBullet::PosHommingTarget() {
    return {0.0f, 100.0f, 0.0f};
}

void SalvixBullet::Awake() {
    if (const auto* box = GetComponent<engine::BoxCollider2D>()) {
        boundObject.size = box->size();
        boundObject.offset = box->offset();
    }
}

void SalvixBullet::OnEnable() {
    // A holder that noted the count can tell a reused bullet from the life it knew.
    ++m_lifeCount;
    SalvixBulletManager::Instance()->AddBullet(this);
}

void SalvixBullet::OnDisable() {
    SalvixTransformExtention::ResetRotation(cachedTransform(), false);
    m_shooting = false;
    if (SalvixBulletManager* manager = SalvixBulletManager::Peek()) manager->RemoveBullet(this);
    // Only a bullet switched off itself goes back to the free list. One disabled through an
    // inactive parent still has activeSelf set and is not marked free.
    if (m_poolList && gameObject() && !gameObject()->activeSelf()) m_poolList->MarkFree(this);
}

void SalvixBullet::StopHomingNear(engine::Vector3 posTarget) {
    const float d = engine::Vector3::Distance(posTarget, cachedTransform()->position());
    // At distance 0.3 homing ends whatever the target's state; at 0.7 it ends only if the target
    // is gone or inactive; from 1 on it continues.
    if (d < 0.4f || (d > 0.4f && d < 1.0f && !HomingTargetActive())) m_homing = false;
}

bool SalvixBullet::HomingTargetActive() const {
    engine::Transform* t = m_homingTarget.get();
    return t && t->gameObject() && t->gameObject()->activeInHierarchy();
}

void SalvixBullet::InitFisrt() {
    isInitFirst = true;
}

void SalvixBullet::Init(engine::GameObject* shooter, std::int32_t side) {
    // The flag stays set when the bullet is reused. An override of InitFisrt must set it too, or
    // the set-up runs at every Init.
    if (!isInitFirst) InitFisrt();
    character = shooter;
    idGroup = side;
}

void SalvixBullet::Shot(float speed, float angle, float accelSpeed, float accelTurn, float accelTurnTime,
                        bool homing, float timeHomming, engine::Transform* homingTarget,
                        float homingAngleSpeed, bool wave, float waveSpeed, float waveRangeSize,
                        bool pauseAndResume, float pauseTime, float resumeTime, bool canSpeedTurnBack,
                        float speedBulletWhenStop, float timeDelayHomming, float timeOffset, bool canReflect,
                        bool canChangeAngle, float timeStartChangeAngle, float angleChange) {
    // OnDisable clears the flag, so a bullet from the pool can be launched again.
    if (m_shooting) return;
    m_speed = speed;
    m_angle = angle;
    m_accelSpeed = accelSpeed;
    m_accelTurn = accelTurn;
    m_accelTurnTime = accelTurnTime;
    m_timeHomming = timeHomming;
    m_homingTarget = homingTarget;
    m_homingAngleSpeed = homingAngleSpeed;
    m_shooting = true;
    m_homing = homing;
    m_wave = wave;
    m_pauseAndResume = pauseAndResume;
    m_canSpeedTurnBack = canSpeedTurnBack;
    m_canReflect = canReflect;
    m_canChangeAngle = canChangeAngle;
    m_waveSpeed = waveSpeed;
    m_waveRangeSize = waveRangeSize;
    m_pauseTime = pauseTime;
    m_resumeTime = resumeTime;
    m_speedBulletWhenStop = speedBulletWhenStop;
    m_timeDelayHomming = timeDelayHomming;
    m_timeStartChangeAngle = timeStartChangeAngle;
    m_angleChange = angleChange;

    SalvixTransformExtention::SetEulerAnglesZ(cachedTransform(), angle);

    m_selfFrameCnt = 0.0f;
    // The time count starts at the offset, not at zero: with 0.25 the bullet begins 0.25 into its
    // timeline, while its frame count and homing time start at 0.
    m_selfTimeCount = timeOffset;
    m_tempTimeHomming = 0.0f;
    m_timeOffset = timeOffset;
    m_timeOffset_temp = timeOffset;
    m_isCollapPassive = false;
}
