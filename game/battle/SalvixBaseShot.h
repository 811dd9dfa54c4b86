#pragma once

#include "engine/objects/Behaviour.h"

class IObject;

// A shot pattern as an attack controller holds it, once per attack: bound to
// its unit and muzzle point, it fires one volley per Shoot with the damage
// each of its bullets carries. The patterns themselves come with the shots.
class SalvixBaseShot : public engine::Behaviour {
  public:
    // The damage every bullet of the pattern carries into the damage entry.
    float m_Damage = 0.0f;
    // The unit that fires it.
    IObject* character = nullptr;

    // Binds the pattern to its unit and to the unit's muzzle point `index`;
    // called at every Init of the attack controller. The base keeps the unit.
    virtual void Init(IObject* unit, int index);
    // Fires one volley.
    virtual void Shoot() = 0;

  protected:
    SalvixBaseShot() = default;
};
