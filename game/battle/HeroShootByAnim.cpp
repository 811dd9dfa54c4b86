/*
 * Passes three animation events on to the attack controller. The handlers read attack when an
 * event fires, so it may be assigned after Awake, and events that come while it is null do
 * nothing.
 */
#include "game/battle/HeroShootByAnim.h"

#include "engine/objects/GameObject.h"
#include "engine/render/Animator.h"
#include "game/battle/AbsAttackPlayerController.h"

void HeroShootByAnim::Shoot(int index) {
    if (attack) attack->ShootByAnim(index);
}

void HeroShootByAnim::Awake() {
    auto* animator = GetComponent<engine::Animator>();
    // Without an animator no handler is registered.
    if (!animator) return;
    animator->AddEventHandler("Shoot", this,
                              [this](const engine::AnimationEvent& e) { Shoot(e.intParameter); });
    animator->AddEventHandler("ShootByAnimAllWave", this, [this](const engine::AnimationEvent&) {
        if (attack) attack->ShootByAnimAllWave();
    });
    animator->AddEventHandler("SpawnMuzzle", this, [this](const engine::AnimationEvent&) {
        if (attack) attack->SpawnMuzzle();
    });
}
