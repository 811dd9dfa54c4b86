#pragma once

class IObject;

// What a unit's attack drives of a shot pattern: the attack controllers bind
// it to the unit and a muzzle, set the damage of its bullets and fire it. The
// patterns themselves (game/bullets/shots/) implement it.
class IShotPattern {
  public:
    virtual ~IShotPattern() = default;

    // Damage each bullet carries; the attack writes it after Init (the unit's
    // attack value times the attack's damage rate).
    float m_Damage = 0.0f;

    // Binds the pattern to its unit; index picks the unit's muzzle. Called at
    // every set-up of the unit.
    virtual void Init(IObject* unit, int index) = 0;
    // Fires the pattern once.
    virtual void Shoot() = 0;

  protected:
    IShotPattern() = default;
};
