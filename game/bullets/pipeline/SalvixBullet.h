#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "game/bullets/pipeline/BulletHitBox.h"
#include "game/bullets/pipeline/SalvixBehaviour.h"
#include "game/bullets/pipeline/TYPE_BULLET.h"
#include "game/config/enums/ELEMENT.h"

class IObject;
struct BulletPoolList;

// A pooled projectile. A shot takes it from SalvixObjectPool (which enables it
// and so lists it in SalvixBulletManager), writes its damage values, calls
// Init and then Shot; the installed passes move it, drop it off the field and
// turn its overlaps into OnCollider calls until it is released to the pool.
class SalvixBullet : public SalvixBehaviour {
  public:
    SalvixBullet() = default;

    std::int32_t id = 0;
    std::int32_t idGroup = 0;  // shooter's side: 0 the squad (team A), 1 enemies (team B)
    float damage = 0.0f;
    float critDamage = 0.0f;  // percent, 0 without a critical
    ELEMENT element = ELEMENT::NONE;
    float extraDamage = 0.0f;  // percent
    bool armorNegation = false;
    engine::Vector3 posExploision;
    engine::Ref<engine::GameObject> character;  // the shooter
    engine::Ref<engine::Transform> mTransExplosion;
    BulletHitBox boundObject;                     // the object's 2D box, taken at creation
    TYPE_BULLET typeBullet = TYPE_BULLET::ENEMY;  // template
    bool isPiercing = false;                      // template
    float offsetHoz = 0.0f;                       // template: margin past the side bounds
    float offsetVer = 0.0f;                       // template: margin past the top and bottom bounds
    bool isInitFirst = false;

    // Counts the bullet's lives: one more each time the pool hands it out.
    std::uint32_t lifeCount() const { return m_lifeCount; }

    void SetSpeed(float speed) { m_speed = speed; }
    void SetAngle(float angle) { m_angle = angle; }
    // World point a homing bullet steers toward this step; asked of every
    // bullet homing at the start of the step by the movement pass (main
    // thread, list order). A bullet not homing steers to nothing, so it is
    // not asked.
    virtual engine::Vector3 PosHommingTarget();
    // One-time set-up at the first Init.
    virtual void InitFisrt();
    virtual void Init(engine::GameObject* shooter, std::int32_t side);
    // Launches the bullet; a bullet already shooting keeps its motion.
    virtual void Shot(float speed, float angle, float accelSpeed, float accelTurn, float accelTurnTime,
                      bool homing, float timeHomming, engine::Transform* homingTarget, float homingAngleSpeed,
                      bool wave, float waveSpeed, float waveRangeSize, bool pauseAndResume, float pauseTime,
                      float resumeTime, bool canSpeedTurnBack, float speedBulletWhenStop,
                      float timeDelayHomming, float timeOffset, bool canReflect, bool canChangeAngle,
                      float timeStartChangeAngle, float angleChange);
    // Per-step hook, called after the step's motion was written back (it may
    // release this bullet). Called only for a class whose HasStepHook says it
    // has one: a class that overrides UpdateDragon overrides that as well.
    virtual void UpdateDragon() {}
    virtual bool HasStepHook() const { return false; }
    // A target whose box overlaps this bullet's box; also called for the
    // pairs that remain after a hit released the bullet.
    virtual void OnCollider(IObject* unit) { (void)unit; }

    float GetSpeed() const { return m_speed; }
    float GetAngle() const { return m_angle; }
    float AccelSpeed() const { return m_accelSpeed; }
    float AccelTurn() const { return m_accelTurn; }
    float AccelTurnTime() const { return m_accelTurnTime; }
    bool IsHoming() const { return m_homing; }
    void SetIsHoming(bool v) { m_homing = v; }
    float HomingAngleSpeed() const { return m_homingAngleSpeed; }
    bool IsWave() const { return m_wave; }
    float WaveSpeed() const { return m_waveSpeed; }
    float WaveRangeSize() const { return m_waveRangeSize; }
    float SelfFrameCnt() const { return m_selfFrameCnt; }
    void SetSelfFrameCnt(float v) { m_selfFrameCnt = v; }
    float SelfTimeCount() const { return m_selfTimeCount; }
    void SetSelfTimeCount(float v) { m_selfTimeCount = v; }
    float TimeOffset() const { return m_timeOffset; }
    void SetTimeOffset(float v) { m_timeOffset = v; }
    float CountTimeHomming() const { return m_tempTimeHomming; }
    void SetCountTimeHomming(float v) { m_tempTimeHomming = v; }
    float TimeHomming() const { return m_timeHomming; }
    bool IsPauseAndResume() const { return m_pauseAndResume; }
    float PauseTime() const { return m_pauseTime; }
    float ResumeTime() const { return m_resumeTime; }
    bool IsCollapPassive() const { return m_isCollapPassive; }
    void SetIsCollapPassive(bool v) { m_isCollapPassive = v; }
    bool CanSpeedTurnBack() const { return m_canSpeedTurnBack; }
    float SpeedBulletWhenStop() const { return m_speedBulletWhenStop; }
    float TimeDelayHomming() const { return m_timeDelayHomming; }
    bool CanReflect() const { return m_canReflect; }
    bool CanChangeAngle() const { return m_canChangeAngle; }
    void SetCanChangeAngle(bool v) { m_canChangeAngle = v; }
    float TimeStartChangeAngle() const { return m_timeStartChangeAngle; }
    float AngleChange() const { return m_angleChange; }
    engine::GameObject* GetCharacter() const { return character.get(); }
    engine::Transform* HommingTarget() const { return m_homingTarget.get(); }
    void SetHommingTarget(engine::Transform* t) { m_homingTarget = t; }
    std::int32_t IdGroup() const { return idGroup; }
    bool shooting() const { return m_shooting; }
    void SetShooting(bool v) { m_shooting = v; }
    float atk() const { return m_atk; }
    void SetAtk(float v) { m_atk = v; }
    float GetHozAutoDisable() const { return offsetHoz; }
    float GetVerAutodisable() const { return offsetVer; }

  protected:
    // Takes the hit box from the object's BoxCollider2D, when it has one.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // After its homing time: stops homing within 0.4 of the point it steers
    // to, or within 1 when its homing target is gone or inactive.
    void StopHomingNear(engine::Vector3 posTarget);
    // The homing target exists and its object is active.
    bool HomingTargetActive() const;

    float m_atk = 0.0f;
    float m_speed = 0.0f;
    float m_angle = 0.0f;
    float m_accelSpeed = 0.0f;
    float m_accelTurn = 0.0f;
    float m_accelTurnTime = 0.0f;
    bool m_homing = false;
    float m_timeHomming = 0.0f;
    engine::Ref<engine::Transform> m_homingTarget;
    float m_homingAngleSpeed = 0.0f;
    bool m_wave = false;
    float m_waveSpeed = 0.0f;
    float m_waveRangeSize = 0.0f;
    bool m_pauseAndResume = false;
    float m_pauseTime = 0.0f;
    float m_resumeTime = 0.0f;
    bool m_canSpeedTurnBack = false;
    float m_speedBulletWhenStop = 0.0f;
    float m_timeDelayHomming = 0.0f;
    float m_selfFrameCnt = 0.0f;
    float m_selfTimeCount = 0.0f;
    float m_tempTimeHomming = 0.0f;
    bool m_isCollapPassive = false;
    bool m_canReflect = false;
    float m_timeOffset = 0.0f;
    float m_timeOffset_temp = 0.0f;
    bool m_canChangeAngle = false;
    float m_timeStartChangeAngle = 0.0f;
    float m_angleChange = 0.0f;
    bool m_shooting = false;

  private:
    friend class SalvixBulletManager;
    friend class SalvixObjectPool;
    friend struct SalvixBulletJob;
    friend struct BulletPoolList;

    std::uint32_t m_lifeCount = 0;
    int m_listIndex = -1;  // slot in the manager's list, -1 when not listed
    std::shared_ptr<BulletPoolList> m_poolList;
    int m_poolIndex = -1;
    bool m_inFreeList = false;
};
