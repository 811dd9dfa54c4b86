#pragma once

#include <string>
#include <string_view>

#include "engine/objects/Behaviour.h"

namespace engine {
class Animator;
}
class IObject;

// An enemy's animation part: plays named states on its animator; the
// movement hooks do nothing.
class AbsEnemyAniController : public engine::Behaviour {
  public:
    engine::Animator* aniEnemy = nullptr;
    std::string stringCurrentAni;

    virtual void InitFisrt(int idEnemy, IObject* unit, engine::Animator* animator);
    virtual void Init() {}
    // Nothing when name is the looping state already playing; a one-shot
    // state can be played again.
    virtual void PlayAnim(std::string_view name, bool isLoop);
    virtual void Move() {}
    virtual void Attack(std::string_view) {}
    virtual void Idle() {}
    virtual void Die() {}
    virtual void ChangeSkin() {}
};
