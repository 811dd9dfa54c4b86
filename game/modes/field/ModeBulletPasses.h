#pragma once

#include "engine/objects/Behaviour.h"
#include "game/bullets/pipeline/IBulletInitUpdate.h"
#include "game/bullets/pipeline/IUpdateBullet.h"

// The pass list of a side mode's scene (the training duel, the element
// boss): built once by the mode, installed over the list before it, which
// comes back when the scene goes.
class ModeBulletPasses : public engine::Behaviour, public IBulletInitUpdate {
  public:
    BulletUpdateList bulletUpdates;

  protected:
    // A new list with room for every pass, starting with movement and the field's bounds.
    void BeginList();
    // Installs bulletUpdates, keeping the list it replaces the first time.
    void Install();
    void OnDestroy() override;

  private:
    BulletUpdateList previous_;
    bool installed_ = false;
};
