#pragma once

#include "engine/objects/Template.h"
#include "game/bullets/shots/SalvixLinearPlayerShot.h"

// The blade dancer's attack: the linear file of bullets, and at every shot a
// pooled slice effect at the muzzle, sized by the unit.
class SalvixBladeDancerShoot : public SalvixLinearPlayerShot {
  public:
    engine::Template sliceFxTemplate;  // template: the slice effect (required)

    void Shoot() override;
    // A slice at the muzzle's world position, half the unit's x scale on
    // every axis, turned as the template is.
    void SPawnFxSlice();
};
