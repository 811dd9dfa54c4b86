/*
 * Fires its volley from a coroutine that pauses between groups of bullets. Each bullet gets its
 * fan angle from its index and its own target from the finder, and flies straight when there is
 * none. An empty pool ends the routine at once.
 */
#include "game/bullets/shots/SalvixJuggernautShot.h"

#include "game/bullets/pipeline/SalvixUtil.h"
#include "game/core/Yielders.h"

void SalvixJuggernautShot::Init(IObject* unit, int index) {
    SalvixBulletPlayerShot::Init(unit, index);
    InitAlgorithmFindEnemy();
}

void SalvixJuggernautShot::InitAlgorithmFindEnemy() {
    if (playerController)
        MakeFinder(findEnemy, typeFindEnemy);
    else
        findEnemy.reset();
}

void SalvixJuggernautShot::Shoot() {
    StartRoutine(PairRoutine());
}

engine::Routine SalvixJuggernautShot::PairRoutine() {
    if (isPlaySoundOneShot) PlayShotSound();
    const bool even = m_bulletNum % 2 == 0;
    // An even count has no middle bullet, so the centre moves back by half a gap: with m_angle 90
    // and angleBetween 10 it becomes 85, and the first pair leaves at 85 and 95.
    const float centre = even ? m_angle - angleBetween * 0.5f : m_angle;
    for (int i = 0; i < m_bulletNum; ++i) {
        SalvixBullet* b = TakeBullet(ShotRotation());
        if (!b) co_return;
        if (!isPlaySoundOneShot) PlayShotSound();
        // The side is applied last, to the finished angle, so the whole fan is turned together.
        const float angle = TurnBySide(SalvixUtil::GetShiftedAngle(i, centre, angleBetween));
        IObject* target = FindTarget(findEnemy.get());
        if (target)
            ShotBullet(b, m_bulletSpeed, angle, true, timeHomming, target->mTrans, speedHomming, false, 0, 0,
                       0);
        else
            ShotBullet(b, m_bulletSpeed, angle, false, 100, nullptr, 0, false, 0, 0, 0);
        AutoReleaseBullet(b);
        // An odd count closes its groups on even i ({0}, {1, 2}, ...), an even one on odd i.
        const bool closes = even ? i % 2 == 1 : i % 2 == 0;
        // With 4 bullets the waits come after i = 1 and i = 3; with 3 bullets, after i = 0 and i =
        // 2.
        if (closes && timeBetween > 0.0f) co_await Yielders::Get(timeBetween);
    }
}
