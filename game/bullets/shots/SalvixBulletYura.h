#pragma once

#include <vector>

#include "game/battle/WaveParameter.h"
#include "game/bullets/pipeline/SalvixBulletPlayer.h"

// YURA's bullet: a bullet that shoots. Each entry of shooters fires its
// nested shot from the bullet every fireRate seconds (the first on the
// bullet's first step), for the owner's DPS x its damageRate.
class SalvixBulletYura : public SalvixBulletPlayer {
  public:
    std::vector<WaveParameter> shooters;  // template: the bullet's own attacks
    std::vector<float> tempFireRates;     // per entry: time since it fired
    std::vector<float> temp;              // per entry: its fire rate

    void Init(engine::GameObject* shooter, std::int32_t side) override;
    void UpdateDragon() override;
    bool HasStepHook() const override { return true; }
    void InitFirerate();
    // Makes the bullet every entry's muzzle.
    void InitShooters();
    void UpdateFrame();
};
