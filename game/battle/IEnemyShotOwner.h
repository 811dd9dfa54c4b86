#pragma once

#include <vector>

#include "game/config/enums/ELEMENT.h"

namespace engine {
class Transform;
}
class AbsEnemyMusicController;

// What an enemy shot reads of the enemy that carries it: an enemy unit (a
// battle IObject of side 1) implements it next to its IObject base.
class IEnemyShotOwner {
  public:
    virtual ~IEnemyShotOwner() = default;
    // The enemy's muzzle transforms, one per attack index.
    virtual const std::vector<engine::Transform*>& ShotMuzzles() const = 0;
    // The enemy's own element (its parameters' element).
    virtual ELEMENT ShotElement() const = 0;
    // The local z rotation of the first child of the enemy's animator object.
    virtual float ShotAnimatorAngle() const = 0;
    // The enemy's sound player, or nullptr.
    virtual AbsEnemyMusicController* ShotSound() const = 0;
};
