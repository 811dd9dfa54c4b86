#pragma once

#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "game/bullets/pipeline/SalvixBulletPlayer.h"

// A bullet that explodes on contact: it stops, its box grows by
// ExplosionSizeMultiplier, and every unit inside is struck on each overlap
// pass until it is released two fixed steps later.
class SalvixBulletRica : public SalvixBulletPlayer {
  public:
    float ExplosionSizeMultiplier = 0.0f;
    engine::Vector2 initialBoundSize;
    bool isInitialized = false;

    void OnCollider(IObject* unit) override;

  protected:
    void OnEnable() override;

  private:
    engine::Routine AutoRelease();
};
