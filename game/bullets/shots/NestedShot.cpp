/*
 * Binds a carried shot to its owner and later fires it only if that binding still holds.
 */
#include "game/bullets/shots/NestedShot.h"

#include "game/battle/AbsPlayerController.h"
#include "game/bullets/shots/SalvixBulletPlayerShot.h"

bool NestedShot::Bind(SalvixBulletPlayerShot* shot, AbsPlayerController* owner, int index,
                      engine::Transform* muzzle) {
    if (!shot || !owner) return false;
    shot->Init(owner, index);
    // Set after Init, so the given muzzle replaces the attack point chosen there.
    if (muzzle && shot->playerController) shot->m_TransShoot = muzzle;
    return shot->m_TransShoot != nullptr;
}

void NestedShot::Fire(SalvixBulletPlayerShot* shot, const AbsPlayerController* owner) {
    if (owner && shot && shot->playerController == owner && shot->m_TransShoot) shot->Shoot();
}
