/*
 * Builds a two-state attack animation and lets its events drive the muzzle objects. InitFirst
 * gives the animator this controller only if it has none, then ties the event names to
 * ActiveMuzzle and DisableMuzzle. The names in the clip and in the handlers must match, or the
 * muzzles stay untouched.
 */
#include "game/bullets/shots/JoyAttackController.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/AnimationEvent.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/tween/Tweens.h"
#include "game/battle/AbsPlayerController.h"

std::shared_ptr<engine::AnimatorController> JoyAttackController::AttackAnimation(float cycle) {
    using C = engine::AnimatorController;
    auto controller = std::make_shared<C>("JoyAttack");
    controller->AddState("Idle", 1.0f, true);
    C::State& attack = controller->AddState("Attack", cycle, true);
    attack.clip->AddEvent({0.0f, "ActiveMuzzle"});
    // At 0.9 of the cycle, so a 0.5 s loop shows the muzzle for 0.45 s and hides it for the last
    // 0.05 s.
    attack.clip->AddEvent({cycle * 0.9f, "DisableMuzzle"});
    controller->AddParameter("Shoot", C::ParameterType::Bool);
    controller->AddTransition("Idle", "Attack").When("Shoot", C::ConditionMode::If);
    controller->AddTransition("Attack", "Idle").When("Shoot", C::ConditionMode::IfNot);
    return controller;
}

void JoyAttackController::InitFirst(IObject* controller) {
    AbsAttackPlayerController::InitFirst(controller);
    auto* animator = GetComponentInChildren<engine::Animator>(true);
    if (!animator) return;
    if (!animator->runtimeAnimatorController()) animator->SetController(AttackAnimation(attackCycle));
    animator->AddEventHandler("ActiveMuzzle", this,
                              [this](const engine::AnimationEvent&) { ActiveMuzzle(); });
    animator->AddEventHandler("DisableMuzzle", this,
                              [this](const engine::AnimationEvent&) { DisableMuzzle(); });
}

void JoyAttackController::ActiveMuzzle() {
    if (muzzles.size() < 2 || !muzzles[0] || !muzzles[1]) return;
    // Muzzle 0 is picked unless it is already showing, so after DisableMuzzle has hidden both, the
    // next pick is muzzle 0 again.
    engine::GameObject* pick = muzzles[0]->activeSelf() ? muzzles[1].get() : muzzles[0].get();
    engine::Transform* t = pick->transform();
    // A scale tween still running from the previous activation would fight the new one, which
    // starts from zero.
    engine::Tweens::Kill(t);
    t->SetLocalScale(engine::Vector3::zero());
    pick->SetActive(true);
    engine::Tweens::Scale(t, muzzlesScale, muzzlesScale_Time);
}

void JoyAttackController::DisableMuzzle() {
    if (_isDisabledMuzzle) return;
    for (std::size_t i = 0; i < muzzles.size() && i < 2; ++i)
        if (muzzles[i]) muzzles[i]->SetActive(false);
}
