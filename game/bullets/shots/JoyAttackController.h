#pragma once

#include <memory>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/battle/AbsAttackPlayerController.h"

namespace engine {
class AnimatorController;
class GameObject;
}  // namespace engine

// JOY's attack controller: the plain one, plus two muzzle glows its attack
// animation turns on ("ActiveMuzzle": the one not showing grows in) and off
// ("DisableMuzzle": both).
class JoyAttackController : public AbsAttackPlayerController {
  public:
    std::vector<engine::Ref<engine::GameObject>> muzzles;  // template: two used
    float muzzlesScale = 0.02f;
    float muzzlesScale_Time = 0.5f;
    bool _isDisabledMuzzle = false;  // set: DisableMuzzle does nothing
    float attackCycle = 0.5f;        // seconds of one attack loop

    // The unit's attack loop: a looping "Attack" state while "Shoot" is on,
    // turning a muzzle on at its start and both off before its end.
    static std::shared_ptr<engine::AnimatorController> AttackAnimation(float cycle);

    void InitFirst(IObject* controller) override;
    void ActiveMuzzle();
    void DisableMuzzle();
};
