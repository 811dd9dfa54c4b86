/*
 * Moves the muzzle to spawnBulletPos, when one is set, and fires the whole volley from there in a
 * single step, ending early if no bullet can be had.
 */
#include "game/bullets/shots/SalvixBlackHoleShot.h"

#include "engine/objects/Transform.h"
#include "game/bullets/shots/SalvixBulletBlackHawk.h"

void SalvixBlackHoleShot::Init(IObject* unit, int index) {
    SalvixBulletPlayerShot::Init(unit, index);
}

void SalvixBlackHoleShot::Shoot() {
    if (!Bound()) return;
    if (spawnBulletPos) m_TransShoot->SetPosition(spawnBulletPos->position());
    SpawnBullet(m_bulletNum);
}

void SalvixBlackHoleShot::SpawnBullet(int count) {
    for (int i = 0; i < count; ++i) {
        SalvixBullet* b = TakeBullet(engine::Quaternion::identity());
        if (!b) return;
        PlayShotSound();
        // Restarts the growth that OnEnable began, now toward scaleSize; bullets of another type
        // are fired unscaled.
        if (auto* hawk = dynamic_cast<SalvixBulletBlackHawk*>(b)) hawk->SetSacle(scaleSize);
        ShotBullet(b, m_bulletSpeed, TurnBySide(m_angle), false, 100, nullptr, 0, false, 0, 0, 0);
        AutoReleaseBullet(b);
    }
}
