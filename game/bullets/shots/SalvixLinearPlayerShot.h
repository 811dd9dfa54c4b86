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
    // The muzzle effect is left out until the shared effect pool stands.
    bool isUseEffectShoot = false;
    engine::Template objEffectShoot;
    bool isEffectShootFollowPosAttack = false;
    bool isEffectShootDelayFirstWave = false;

    void Shoot() override;
    // One bullet straight ahead at once.
    void SpawnBulletAndShoot();

  private:
    engine::Routine FireRoutine();
};
