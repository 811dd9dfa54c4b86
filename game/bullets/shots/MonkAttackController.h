#pragma once

#include "game/battle/AbsAttackPlayerController.h"

class SalvixMonkShot;

// MONK's attack controller: the beams of its shots are on while the unit
// lives and has opponents (with the attack look and its sound loop), off
// otherwise; each attack fires from its own timer. Every attack must be a
// SalvixMonkShot.
class MonkAttackController : public AbsAttackPlayerController {
  public:
    bool _isEnableLaser = false;

    // The plain set-up, then every shot reset (disabled and enabled again).
    void Init() override;
    // The firing flash and the attack's shot, with no opponent check.
    void Shoot(int index) override;
    void UpdateFrame() override;
    void ActiveLaser();
    void DisableLaser();

  private:
    SalvixMonkShot* MonkShot(std::size_t index) const;
};
