#pragma once

#include "engine/objects/Behaviour.h"
#include "game/bullets/pipeline/IBulletInitUpdate.h"
#include "game/bullets/pipeline/IUpdateBullet.h"

// The main field's bullet pass list: movement, bounds, player bullets
// against the scene's enemies, enemy bullets against the field's heroes and
// novices (side 0). Built and installed once, when the component is created.
class BulletInitUpdateInGame : public engine::Behaviour, public IBulletInitUpdate {
  public:
    BulletUpdateList bulletUpdates;

    // Nothing: the list is built at creation.
    void Init() override {}

  protected:
    void Awake() override;
};
