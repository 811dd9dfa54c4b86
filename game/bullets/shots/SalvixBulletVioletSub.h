#pragma once

#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "game/bullets/pipeline/SalvixBulletPlayer.h"

// A mine: in flight it strikes only a unit its centre is inside; after
// timeDetonate seconds it stops, takes its full box back, strikes each live
// unit under it once and is released a fixed step later.
class SalvixBulletVioletSub : public SalvixBulletPlayer {
  public:
    float timeDetonate = 2.0f;
    float timeDetonateCounter = 0.0f;
    engine::Vector2 initialBoundSize;
    bool isInitialized = false;

    void UpdateDragon() override;
    bool HasStepHook() const override { return true; }
    void Detonate();

  protected:
    void OnEnable() override;

  private:
    engine::Routine AutoRelease();
};
