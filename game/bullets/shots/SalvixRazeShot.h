#pragma once

#include "engine/objects/Template.h"
#include "game/bullets/shots/SalvixHommingPlayerShot.h"

// Raze's attack: the homing volley, and at every shot a pooled effect at the
// muzzle along the last bullet's launch angle (a delayed volley's effect so
// shows the previous volley's direction).
class SalvixRazeShot : public SalvixHommingPlayerShot {
  public:
    engine::Template objEffect;  // template; none: no effect

    void Shoot() override;
};
