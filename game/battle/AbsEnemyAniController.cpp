/*
 * Plays named animator states and remembers a looping one, so that asking for it again does not
 * restart it.
 */
#include "game/battle/AbsEnemyAniController.h"

#include "engine/render/Animator.h"

void AbsEnemyAniController::InitFisrt(int, IObject*, engine::Animator* animator) {
    aniEnemy = animator;
}

void AbsEnemyAniController::PlayAnim(std::string_view name, bool isLoop) {
    if (name == stringCurrentAni) return;
    if (aniEnemy && aniEnemy->HasState(name)) aniEnemy->Play(name);
    // Forgetting the name after a one-shot also lets the previous loop be started again.
    stringCurrentAni = isLoop ? std::string(name) : std::string();
}
