#pragma once

#include "engine/objects/Behaviour.h"

class AbsEnemyController;

// On a mini-boss template's animated part: the animation event "Shoot"
// fires every attack of the boss's current set.
class MiniBossShoot : public engine::Behaviour {
  public:
    AbsEnemyController* controller = nullptr;

    void Shoot();

  protected:
    void Awake() override;
};
