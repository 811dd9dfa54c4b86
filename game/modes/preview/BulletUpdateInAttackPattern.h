#pragma once

#include "game/modes/field/ModeBulletPasses.h"

class AttackPatternSpawner;

// The preview's bullet pass list: movement, bounds, then the hero's bullets
// against the spawner's dummies (they fire nothing, so no pass tests enemy
// bullets). Installed by Init; the list installed before comes back when
// the preview goes.
class BulletUpdateInAttackPattern : public ModeBulletPasses {
  public:
    static constexpr std::size_t kPassCount = 3;

    AttackPatternSpawner* spawner = nullptr;

    void Init() override;
};
