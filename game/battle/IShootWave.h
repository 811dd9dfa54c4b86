#pragma once

#include "engine/objects/Behaviour.h"

class IObject;

// A unit's attack controller: its attacks and when they fire.
class IShootWave : public engine::Behaviour {
  public:
    // Binds the controller to its unit, once per object.
    virtual void InitFirst(IObject* controller) = 0;
    // Prepares the attacks for the current life (star, damage, timers, listeners).
    virtual void Init() = 0;
    // Fires attack `index` once.
    virtual void Shoot(int index) = 0;
    // Fires every attack once.
    virtual void ShootAllWave() = 0;
    // One tick of the timing logic (player units each fixed step, enemies each frame).
    virtual void UpdateFrame() = 0;
    // Stops firing.
    virtual void TurnOffShoot() = 0;

  protected:
    IShootWave() = default;
};
