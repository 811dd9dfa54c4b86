#pragma once

#include "game/bullets/shots/SalvixBaseShot.h"

// A full ring of m_bulletNum bullets in one step from the shot's own place,
// evenly spaced from angle 0.
class SalvixCircleShot : public SalvixBaseShot {
  public:
    void Shoot() override;

  protected:
    // Fires the ring, leaving out the angles Skip accepts.
    void FireRing();
    virtual bool Skip(float angle) const {
        (void)angle;
        return false;
    }
};
