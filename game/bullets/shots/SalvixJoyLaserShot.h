#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "engine/routines/Routine.h"
#include "game/battle/UnitLayers.h"
#include "game/bullets/shots/SalvixBulletPlayerShot.h"

namespace engine {
class Transform;
}

// JOY's laser: from spawnBulletPos (where it moves the attack point for
// good), m_bulletNum strikes delayPershoot apart, each a straight ray along
// m_angle (turned by the side) at a random height that damages every live
// opposing unit on it once.
class SalvixJoyLaserShot : public SalvixBulletPlayerShot {
  public:
    engine::Transform* spawnBulletPos = nullptr;  // template: where the strikes start
    float delayPershoot = 0.5f;
    engine::Vector2 randomRangeY{0.0f, 0.0f};
    std::vector<std::uint32_t> layerMask{UnitLayers::EnemyMask, UnitLayers::PlayerMask};
    std::uint32_t layerUse = 0;   // chosen at Init: entry 1 in training, else the side's
    std::int32_t instanceID = 0;  // the unit's object: the shooter of every strike

    void Init(IObject* unit, int index) override;
    void Shoot() override;
    // One strike's damage along the ray from position at angle (0 along +x).
    void Cast(engine::Vector3 position, float angle);

  private:
    engine::Routine SpawnBullet(int count);
    std::vector<engine::RaycastHit2D> m_hits;
    std::vector<IObject*> m_struck;
};
