#pragma once

#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "game/bullets/pipeline/SalvixBulletPlayer.h"

// A field that widens as it flies until it is Range wide, then stands; it
// strikes every unit under it again DurationDOT after each strike and is
// never released by one.
class SalvixBulletLingLing : public SalvixBulletPlayer {
  public:
    float Range = 0.0f;
    float DurationDOT = 0.0f;
    engine::Vector2 initialBoundSize;
    bool isInitialized = false;

    void UpdateDragon() override;
    bool HasStepHook() const override { return true; }
    void OnCollider(IObject* unit) override;

  protected:
    void OnEnable() override;

  private:
    engine::Routine MakeVulnerable(std::int32_t id);
};
