/*
 * Fires the linear shot and then spawns a slice effect at the muzzle, whose prefab must be found
 * first because it supplies the rotation.
 */
#include "game/bullets/shots/SalvixBladeDancerShoot.h"

#include "engine/objects/Transform.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/ShotEffects.h"

void SalvixBladeDancerShoot::Shoot() {
    SalvixLinearPlayerShot::Shoot();
    SPawnFxSlice();
}

void SalvixBladeDancerShoot::SPawnFxSlice() {
    engine::GameObject* prefab = ShotEffects::Instance()->Prefab(sliceFxTemplate);
    if (!prefab) return;
    engine::GameObject* slice =
        ShotEffects::Spawn(sliceFxTemplate, MuzzlePosition(), prefab->transform()->rotation());
    if (!slice) return;
    // Without a unit its scale counts as 1, giving 0.5; a unit at 1.2 gives 0.6.
    const float k = 0.5f * (playerController ? playerController->transform()->localScale().x : 1.0f);
    slice->transform()->SetLocalScale({k, k, k});
    slice->transform()->SetLocalPosition(MuzzlePosition());
}
