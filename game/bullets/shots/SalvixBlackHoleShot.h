#pragma once

#include "game/bullets/shots/SalvixLinearPlayerShot.h"

namespace engine {
class Transform;
}

// BLACKHOLE's attack: moves its attack point to spawnBulletPos (for good:
// other entries on that point fire from there too) and fires m_bulletNum
// growing bullets (SalvixBulletBlackHawk) along m_angle in one step.
class SalvixBlackHoleShot : public SalvixLinearPlayerShot {
  public:
    engine::Transform* spawnBulletPos = nullptr;  // template: where the volley starts
    float scaleSize = 1.0f;                       // the scale handed to each bullet

    // The player shot's Init only (no line timing).
    void Init(IObject* unit, int index) override;
    void Shoot() override;
    void SpawnBullet(int count);
};
