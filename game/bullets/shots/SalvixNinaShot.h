#pragma once

#include <memory>

#include "engine/objects/Template.h"
#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBulletPlayerShot.h"

namespace engine {
class AudioClip;
}

// NINA's aimed shot: a damage-free aiming bullet at the target, and
// delayShoot later the real bullet along the latest aim.
class SalvixNinaShot : public SalvixBulletPlayerShot {
  public:
    engine::Template bulletTemplateFake;  // template: the aiming bullet (required)
    std::shared_ptr<const engine::AudioClip> audioShootReal;
    float speedFake = 5.0f;
    TYPE_FIND_ENEMY typeFindEnemy = TYPE_FIND_ENEMY::FIRST_WAVE;
    std::unique_ptr<IFindEnemy> findEnemy;  // built at every Init (table B)
    float delayShoot = 0.5f;
    float temp_angle = 0.0f;  // the aim of the latest shot

    void Init(IObject* unit, int index) override;
    void Shoot() override;
    void InitAlgorithmFindEnemy();
    // The angle from the muzzle to the target, or m_angle turned by the side.
    void AimTarget();

  private:
    engine::Routine ShootReal();
};
