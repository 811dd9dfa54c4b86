#pragma once

#include "game/bullets/pipeline/SalvixBulletPlayer.h"

class SalvixBulletPlayerShot;

// VIOLET's bullet: fires its nested shot from itself as it leaves, then
// strikes like a plain bullet.
class SalvixBulletViolet : public SalvixBulletPlayer {
  public:
    SalvixBulletPlayerShot* playerShot = nullptr;  // template: the nested shot
    float delayFirstShotTime = 0.0f;               // not read

    void Init(engine::GameObject* shooter, std::int32_t side) override;
};
