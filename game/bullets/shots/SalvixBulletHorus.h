#pragma once

#include "engine/routines/Routine.h"
#include "game/bullets/pipeline/SalvixBulletPlayer.h"

class SalvixBulletPlayerShot;

// HORUS's bullet: strikes like a plain bullet and, timeRandomShot seconds
// after it was fired, fires its nested shot from where it is then and
// vanishes (a strike that releases it first cancels the shot).
class SalvixBulletHorus : public SalvixBulletPlayer {
  public:
    SalvixBulletPlayerShot* salvix = nullptr;  // template: the nested shot
    float timeRandomShot = 0.0f;               // template: seconds before it fires

    void Init(engine::GameObject* shooter, std::int32_t side) override;

    // Waits the delay, fires the nested shot from this bullet and releases it.
    static engine::Routine Shoot(SalvixBulletPlayer* bullet, SalvixBulletPlayerShot* shot, float delay);
};
