#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "engine/routines/Routine.h"
#include "game/battle/UnitLayers.h"
#include "game/bullets/shots/SalvixBulletPlayerShot.h"

// A player shot that shows its beam effect (m_bulletTemplate) along
// m_angle turned by the side and strikes every unit of the other side in a
// thin box swept 15 units along it, m_bulletNum times timeDelayTakeDamage
// apart. Shots that come before the ticks are over run beside them.
class SalvixLaserPlayerShot : public SalvixBulletPlayerShot {
  public:
    float timeDelayTakeDamage = 0.1f;
    engine::Vector2 rangeBullet{0.2f, 0.1f};
    // By side; entry 1 in the training duel.
    std::vector<std::uint32_t> layerMask{UnitLayers::EnemyMask, UnitLayers::PlayerMask};
    bool isFollow = true;
    std::uint32_t layerUse = UnitLayers::EnemyMask;
    int instanceID = 0;

    void Init(IObject* unit, int index) override;
    void Shoot() override;

  private:
    engine::Routine BeamRoutine();
    void Cast(engine::Vector3 start, float angle);
    std::vector<engine::RaycastHit2D> m_hits;
};
