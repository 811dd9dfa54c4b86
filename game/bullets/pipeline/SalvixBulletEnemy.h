#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/bullets/pipeline/SalvixBullet.h"

class IFindPlayer;

// A bullet of an enemy or boss: it hits the squad's units through their
// damage entry with its damage and element only, and homes on the nearest
// player unit.
class SalvixBulletEnemy : public SalvixBullet {
  public:
    // Takes its finder and room for its targets when made: bullets are made
    // ahead, so a first shot adds nothing.
    SalvixBulletEnemy();

    std::shared_ptr<IFindPlayer> findPlayer;         // the nearest-player finder
    engine::Vector3 posTarget;                       // the point it steers toward
    std::vector<std::int32_t> cacheObjectColliders;  // objects hit this flight

    engine::Vector3 PosHommingTarget() override;
    // Forgets the targets of its last flight.
    void Init(engine::GameObject* shooter, std::int32_t side) override;
    // Piercing: once per unit and flight, flying on; otherwise hits and goes
    // back to the pool. Units without hit points left are ignored.
    void OnCollider(IObject* unit) override;
};
