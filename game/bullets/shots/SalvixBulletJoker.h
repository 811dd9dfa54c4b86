#pragma once

#include "engine/math/Vector2.h"
#include "game/bullets/pipeline/SalvixBulletPlayer.h"

class SalvixBulletPlayerShot;

// JOKER's bullet: flies through everything without striking and, after a
// random delay between timeRandomShot x and y (both included), fires its
// nested shot from where it is then and vanishes.
class SalvixBulletJoker : public SalvixBulletPlayer {
  public:
    SalvixBulletPlayerShot* salvix = nullptr;    // template: the nested shot
    engine::Vector2 timeRandomShot{0.0f, 0.0f};  // template: the delay's range, seconds

    void Init(engine::GameObject* shooter, std::int32_t side) override;
    void OnColliderWithEnemy(IObject* unit) override;
};
