/*
 * Gives a bullet that ignores contact a random lifetime, then reuses the Horus routine to fire its
 * nested shot and release it.
 */
#include "game/bullets/shots/SalvixBulletJoker.h"

#include "engine/platform/Random.h"
#include "game/bullets/shots/NestedShot.h"
#include "game/bullets/shots/SalvixBulletHorus.h"

void SalvixBulletJoker::Init(engine::GameObject* shooter, std::int32_t side) {
    SalvixBulletPlayer::Init(shooter, side);
    NestedShot::Bind(salvix, playerController.get(), 0, cachedTransform());
    const float lo = timeRandomShot.x;
    const float hi = timeRandomShot.y;
    // A range of (0.5, 1.5) draws a delay between them; an equal or reversed one such as (2, 1)
    // draws nothing and waits 2.
    StartRoutine(SalvixBulletHorus::Shoot(this, salvix, hi > lo ? engine::Random::Range(lo, hi) : lo));
}

void SalvixBulletJoker::OnColliderWithEnemy(IObject* /*unit*/) {}
