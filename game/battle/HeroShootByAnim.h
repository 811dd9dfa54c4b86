#pragma once

#include "engine/objects/Behaviour.h"

class AbsAttackPlayerController;

// On a hero template's animated part: hands the animation events "Shoot"
// (attack index), "ShootByAnimAllWave" and "SpawnMuzzle" to the hero's
// attack controller.
class HeroShootByAnim : public engine::Behaviour {
  public:
    AbsAttackPlayerController* attack = nullptr;

    void Shoot(int index);

  protected:
    void Awake() override;
};
