#pragma once

#include "game/bullets/pipeline/SalvixBulletPlayer.h"

// A bullet that homes on the nearest opponent, and after each strike pauses
// coolDownDuration and homes on the nearest again, hitTime times a flight
// (at 360 degrees a second when its shot gave it no turn rate).
class SalvixBulletTori : public SalvixBulletPlayer {
  public:
    float coolDownDuration = 1.0f;
    int hitTime = 3;
    float coolDownTime = -1.0f;
    int hitTimeLeft = 0;

    void UpdateDragon() override;
    bool HasStepHook() const override { return true; }
    void OnCollider(IObject* unit) override;
    void UpdateFindTarget();
    // The owner's opponent nearest to the bullet (any hit points), or none.
    engine::Transform* FindNearestTarget();

  protected:
    void OnEnable() override;
};
