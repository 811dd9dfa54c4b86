#pragma once

#include "engine/objects/Behaviour.h"

namespace engine {
class SpriteRenderer;
}

// On novice bullets: half transparent while the campaign formation holds
// more than three units, so a crowded field stays readable. Follows every
// formation change, in flight too.
class BulletColorNovice : public engine::Behaviour {
  public:
    engine::SpriteRenderer* sprBullet = nullptr;  // set on the template

    // The current novice bullet colour onto the sprite.
    void ChangeColor();

  protected:
    void Awake() override;
    void OnEnable() override { ChangeColor(); }
    void OnDestroy() override;
};
