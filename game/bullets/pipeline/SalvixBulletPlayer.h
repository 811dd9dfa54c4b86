#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Template.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/config/enums/HERO.h"

namespace engine {
class ParticleSystem;
}
class AbsPlayerController;
class BulletHideController;

// A bullet of a hero or novice (and of both teams in the training duel): it
// carries its shooter's stats into the target's damage entry, can pierce,
// and homes on its target or along its side's direction.
class SalvixBulletPlayer : public SalvixBullet {
  public:
    SalvixBulletPlayer();

    BulletHideController* bulletHideController = nullptr;  // the object's, taken at the first Init
    engine::Template fx;                                   // template: the effect SpawnFx shows
    engine::Template fxHide;                               // template: for hero bullets
    engine::ParticleSystem* bulletParticle = nullptr;      // template: trail
    engine::Vector3 posTarget;                             // the point it steers toward
    std::vector<std::int32_t> cacheObjectColliders;        // objects hit this flight
    engine::Ref<AbsPlayerController> playerController;     // the shooter
    std::int32_t instanceID = 0;                           // the shooter's object, at the last hit

    engine::Vector3 PosHommingTarget() override;
    void InitFisrt() override;
    // Binds the shooter and listens to the hero selection until disabled.
    void Init(engine::GameObject* shooter, std::int32_t side) override;
    // Starts at depth 5 while a hero (code 12 or more) other than its shooter
    // is selected, else at 0; forgets the targets of its last flight.
    void Shot(float speed, float angle, float accelSpeed, float accelTurn, float accelTurnTime, bool homing,
              float timeHomming, engine::Transform* homingTarget, float homingAngleSpeed, bool wave,
              float waveSpeed, float waveRangeSize, bool pauseAndResume, float pauseTime, float resumeTime,
              bool canSpeedTurnBack, float speedBulletWhenStop, float timeDelayHomming, float timeOffset,
              bool canReflect, bool canChangeAngle, float timeStartChangeAngle, float angleChange) override;
    // Hits a target with hit points left.
    void OnCollider(IObject* unit) override;
    // Piercing: once per target and flight, flying on; otherwise hits and
    // goes back to the pool.
    virtual void OnColliderWithEnemy(IObject* unit);
    // The target's damage entry with the shooter's values; nothing once the
    // shooter is gone.
    virtual void TakeDamageEnemy(IObject* unit);

    // A pooled copy of fx there, active and unrotated (nothing without fx).
    virtual void SpawnFx(engine::Vector3 position);
    // A damage number of the bullet's damage (cut toward zero) in white, when
    // the scene has an effect pool.
    virtual void SpawnTakeDamage(engine::Vector3 position);
    // The same in yellow; the number is the bullet's damage, not amount.
    virtual void SpawnCriDamage(engine::Vector3 position, float amount);

    // A unit is held on the field: unless it is this bullet's shooter, the
    // bullet moves back to depth 5 (a held novice too).
    void OnActiveSelectHero(HERO code);
    // The hold ended: back to depth 0.
    void OnDeactiveSelectHero();

  protected:
    // Also ends the listening (destruction disables first).
    void OnDisable() override;

  private:
    // The hub's channels reach the listening bullets through one relay.
    static void RelayActiveSelectHero(HERO code);
    static void RelayDeactiveSelectHero();
    static void ConnectRelay();

    bool m_listensSelection = false;
};
