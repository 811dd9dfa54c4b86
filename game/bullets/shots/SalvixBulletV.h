#pragma once

#include "game/bullets/pipeline/SalvixBulletPlayer.h"

class SalvixBulletPlayerShot;

// V's bullet: on touching a live target it bursts into its nested shot,
// fired from where it is, and vanishes; it deals no damage itself.
class SalvixBulletV : public SalvixBulletPlayer {
  public:
    SalvixBulletPlayerShot* salvix = nullptr;  // template: the nested shot

    void Init(engine::GameObject* shooter, std::int32_t side) override;
    void OnColliderWithEnemy(IObject* unit) override;
};
