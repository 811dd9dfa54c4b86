/*
 * Fires fan lines from one coroutine until m_bulletNum bullets have left. Init records the enemy
 * and, for homing patterns, builds the finder that targetTrans asks. The coroutine takes the
 * m_shooting guard, then for each line fixes a centre, launches the ways around it and waits,
 * passing on how late the line is. The guard is released at the end, also when a bullet could not
 * be had.
 */
#include "game/bullets/shots/SalvixNwayEnemyShot.h"

#include "engine/objects/Transform.h"
#include "engine/platform/Log.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/IFindPlayer.h"
#include "game/battle/find/FindPlayerFactory.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/core/Yielders.h"

void SalvixNwayEnemyShot::Init(IObject* unit, int index) {
    SalvixBaseEnemyShot::Init(unit, index);
    enemyController = unit;
    angleAnim = m_angleAnim;
    // Dropped first, so a repeated Init without homing does not keep the finder of the earlier
    // one.
    findPlayer.reset();
    if (isHomming && unit) {
        findPlayer = FindPlayerFactory::Instance().GetAlgori(typeFindPlayer);
        if (findPlayer) findPlayer->Init(unit);
    }
}

void SalvixNwayEnemyShot::Shoot() {
    StartRoutine(ShotRoutine());
}

engine::Transform* SalvixNwayEnemyShot::targetTrans() {
    AbsPlayerController* p = findPlayer ? findPlayer->Find() : nullptr;
    return p ? p->mTrans : nullptr;
}

float SalvixNwayEnemyShot::Centre() const {
    if (!isUseParentAngle || !enemyController || !enemyController->mTrans) return m_centerAngle;
    // With angleAnim 0, a centre of 90 and the enemy turned by 30, the fan centres on 120.
    return angleAnim + m_centerAngle + enemyController->mTrans->eulerAngles().z;
}

engine::Routine SalvixNwayEnemyShot::ShotRoutine() {
    co_await Yielders::Get(0.1f);
    temp_timeChange = m_timeStartChangeAngle;
    if (m_bulletNum < 1 || m_wayNum < 1) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed or WayNum is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    if (m_delayFirstWave > 0.0f) co_await Yielders::Get(m_delayFirstWave);
    double planned = Now();
    float timeOffset = 0.0f;
    std::size_t k = 0;
    float centre = Centre();
    if (isPlaySoundOneShot) PlayShotSound();
    int w = 0;
    for (int count = 0; count < m_bulletNum;) {
        if (w == 0 && !isPlaySoundOneShot) PlayShotSound();
        SalvixBullet* b =
            m_TransShoot ? GetBullet(m_TransShoot->position(), SpawnRotation(), false) : nullptr;
        if (!b) break;
        b->damage = m_Damage;
        const float angle = FanAngle(w, centre, m_wayNum, m_betweenAngle);
        if (isHomming)
            ShotBullet(b, m_bulletSpeed, angle, true, m_timeHomming, targetTrans(), speedHomming, false, 0, 0,
                       timeOffset);
        else
            ShotBullet(b, m_bulletSpeed, angle, false, 100, nullptr, 0, false, 0, 0, timeOffset);
        AutoReleaseBullet(b);
        ++count;
        // Twelve bullets with five ways give lines of 5, 5 and 2; after the last bullet there is
        // no further wait.
        if (++w < m_wayNum || count >= m_bulletNum) continue;
        w = 0;
        const float delay = LineDelay(m_isUseArrayDelay, m_arrayDelay, k, m_nextLineDelay);
        if (delay > 0.0f) {
            co_await Yielders::Get(delay);
            planned += delay;
            if (m_isUseArrayDelay) k = NextListPos(m_arrayDelay, k);
            timeOffset = static_cast<float>(Now() - planned);
            ChangeAngleBookkeeping();
        }
        // Taken after the wait, so the next line follows the enemy's turn while one line keeps a
        // single centre.
        centre = Centre();
    }
    m_shooting = false;
}
