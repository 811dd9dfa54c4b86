#include "game/bullets/shots/SalvixBulletViolet.h"

#include "game/bullets/shots/NestedShot.h"

void SalvixBulletViolet::Init(engine::GameObject* shooter, std::int32_t side) {
    SalvixBulletPlayer::Init(shooter, side);
    // Muzzle index 0 as the other carriers: the side is no muzzle index (a
    // unit with one attack point would find none on side 1).
    if (NestedShot::Bind(playerShot, playerController.get(), 0, cachedTransform()))
        NestedShot::Fire(playerShot, playerController.get());
}
