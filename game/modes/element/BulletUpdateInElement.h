#pragma once

#include "game/modes/field/ModeBulletPasses.h"

class ElementSpawnPlayer;
class ElementSpawner;

// The element fight's bullet pass list, after the main field's: movement,
// bounds, the boss's bullets against the element team (side 0), then the
// team's bullets against the boss list. Installed by Init for the element
// scene; the list installed before comes back when the scene goes.
class BulletUpdateInElement : public ModeBulletPasses {
  public:
    ElementSpawnPlayer* spawnDragonPlayer = nullptr;
    ElementSpawner* spawner = nullptr;

    void Init() override;
};
