#pragma once

#include "game/bullets/pipeline/SalvixBulletPlayer.h"

// GON's bullet: flies out, and once it comes back past the line it was
// fired from (its speed turning back) it vanishes.
class SalvixBulletGon : public SalvixBulletPlayer {
  public:
    float x = 0.0f;  // world x at Init

    void Init(engine::GameObject* shooter, std::int32_t side) override;
    void UpdateDragon() override;
    bool HasStepHook() const override { return true; }
};
