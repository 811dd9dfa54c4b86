#pragma once

namespace engine {
class Transform;
}
class AbsPlayerController;
class SalvixBulletPlayerShot;

// The shot a carrier bullet holds: bound to the bullet's owner (its attack
// point of the index, damage from the owner's ATK) and, with a muzzle given,
// fired from that instead.
struct NestedShot {
    // False when there is no shot or owner (nothing then fires).
    static bool Bind(SalvixBulletPlayerShot* shot, AbsPlayerController* owner, int index,
                     engine::Transform* muzzle);
    // Fires a bound shot while its owner (the carrier's, gone when destroyed)
    // still exists; nothing for an unbound one.
    static void Fire(SalvixBulletPlayerShot* shot, const AbsPlayerController* owner);
};
