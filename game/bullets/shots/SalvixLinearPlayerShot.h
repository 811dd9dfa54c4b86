#pragma once

#include "engine/objects/Template.h"
#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBulletPlayerShot.h"

// A single file of bullets straight ahead (m_angle turned by the unit's
// side), m_betweenDelay apart after m_delayFirstWave. One bullet without a
// first delay leaves in the same step as Shoot.
class SalvixLinearPlayerShot : public SalvixBulletPlayerShot {
  public:
    float m_betweenDelay = 0.1f;
    float m_delayFirstWave = 0.0f;
    bool isUseEffectShoot = false;  // a muzzle effect at each timed firing
    engine::Template objEffectShoot;
    bool isEffectShootFollowPosAttack = false;  // the effect moves with the muzzle
    bool isEffectShootDelayFirstWave = false;   // shown before the first delay, not after it

    void Shoot() override;
    // One bullet straight ahead at once.
    void SpawnBulletAndShoot();

    // A pooled muzzle effect at the muzzle, turned to the firing angle.
    void ShowEffectShoot();

  private:
    engine::Routine FireRoutine();
};
