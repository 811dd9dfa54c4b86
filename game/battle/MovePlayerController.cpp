/*
 * Sets a unit's position from drags and turns each move into a target lean, which Update then
 * eases onto the animator's transform. A unit that is not the selected hero has its target reset
 * to zero and is eased upright.
 */
#include "game/battle/MovePlayerController.h"

#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"
#include "engine/render/Animator.h"
#include "engine/time/Time.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/InterfacePlayerController.h"
#include "game/core/Context.h"

void MovePlayerController::InitFirst(AbsPlayerController* unit) {
    playerController = unit;
}

void MovePlayerController::SetAnimation(engine::Vector3, engine::Vector3) {}

void MovePlayerController::Move(engine::Vector3 newPosition) {
    // The offset needs the old position, so the lean is set before the move.
    SetLeanAngle(newPosition - transform()->position());
    transform()->SetPosition(newPosition);
}

void MovePlayerController::SetLeanAngle(engine::Vector3 offset) {
    float tiltX = offset.y > 0.01f ? -50.0f : (offset.y < -0.01f ? 50.0f : 0.0f);
    float tiltZ = offset.x > 0.01f ? 25.0f : (offset.x < -0.01f ? -25.0f : 0.0f);
    targetRotation = {tiltX, 0.0f, tiltZ};
}

void MovePlayerController::Update() {
    if (!playerController || !playerController->interfaceController) return;
    engine::Animator* animator = playerController->interfaceController->AnimatorPlayer();
    if (!animator) return;
    engine::Transform* t = animator->transform();
    if (Context::selectedHero.get() != playerController) {
        if (t->localRotation() == engine::Quaternion::identity()) return;
        targetRotation = engine::Vector3::zero();
    }
    // Covers a share of the remaining turn per frame: at 0.02 s the factor is 0.04.
    t->SetLocalRotation(engine::Quaternion::Lerp(
        t->localRotation(), engine::Quaternion::Euler(targetRotation), 2.0f * engine::Time::deltaTime()));
}
