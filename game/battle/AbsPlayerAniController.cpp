/*
 * Forwards animation requests to the unit's animator and remembers the loop in progress, so that
 * repeated requests for it do not restart it; without an animator the calls do nothing.
 */
#include "game/battle/AbsPlayerAniController.h"

#include "engine/render/Animator.h"

void AbsPlayerAniController::InitFisrt(int id, AbsPlayerController* unit, engine::Animator* animator) {
    idPlayer = id;
    playerController = unit;
    aniPlayer = animator;
    if (aniPlayer) aniPlayer->SetLogWarnings(false);
}

void AbsPlayerAniController::PlayAnim(std::string_view name, bool isLoop, bool isOverride) {
    if (!aniPlayer || name == stringCurrentAni) return;
    if (isOverride)
        aniPlayer->Play(name, 0, 0.0f);
    else
        aniPlayer->Play(name);
    // A one-shot leaves the record empty, so the same one-shot can be played again at once.
    stringCurrentAni = isLoop ? std::string(name) : std::string();
}

void AbsPlayerAniController::SetTriggerAnim(std::string_view name) {
    if (aniPlayer) aniPlayer->SetTrigger(name);
}

void AbsPlayerAniController::SetBoolAnim(std::string_view name, bool value) {
    if (aniPlayer) aniPlayer->SetBool(name, value);
}
