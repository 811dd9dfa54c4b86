/*
 * Hooks the animator's "Shoot" event at Awake, so the animation sets the moment of fire; without
 * an animator nothing is registered.
 */
#include "game/battle/MiniBossShoot.h"

#include "engine/render/Animator.h"
#include "game/battle/AbsEnemyController.h"
#include "game/battle/IShootWave.h"

void MiniBossShoot::Shoot() {
    if (controller && controller->attackController) controller->attackController->ShootAllWave();
}

void MiniBossShoot::Awake() {
    auto* animator = GetComponent<engine::Animator>();
    if (!animator) return;
    animator->AddEventHandler("Shoot", this, [this](const engine::AnimationEvent&) { Shoot(); });
}
