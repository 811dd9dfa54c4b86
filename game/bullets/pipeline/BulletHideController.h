#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"

namespace engine {
class SpriteRenderer;
}

// On player bullet templates: the colours a bullet would take when hidden
// behind a held hero. The visible hiding is done by depth
// (SalvixBulletPlayer), so SetHide keeps the bullet as it is.
class BulletHideController : public engine::Behaviour {
  public:
    static constexpr engine::Color COLOR_HIDE{1, 1, 1, 0.2f};
    static constexpr engine::Color COLOR_SHOW{1, 1, 1, 1};

    std::int32_t numberEliteHide = 0;            // template
    engine::SpriteRenderer* srBullet = nullptr;  // template: the bullet's sprite

    std::int32_t GetNumberEliteHide() const { return numberEliteHide; }
    // Called at every player shot; leaves the bullet unchanged.
    void SetHide() {}
};
