/*
 * Fires the player's fan either as one immediate line or line by line from a coroutine. Both paths
 * launch through FireOne and stop when it returns false. Only the coroutine checks the settings
 * and uses the m_shooting guard.
 */
#include "game/bullets/shots/SalvixNwayPlayerShot.h"

#include "engine/platform/Log.h"
#include "game/battle/IFindEnemy.h"
#include "game/battle/IObject.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/core/Yielders.h"

void SalvixNwayPlayerShot::Init(IObject* unit, int index) {
    SalvixBulletPlayerShot::Init(unit, index);
    // isHomming has to be set before Init, otherwise no finder is built here for FireOne to pass
    // on.
    if (isHomming) InitAlgorithmFindEnemy();
}

void SalvixNwayPlayerShot::InitAlgorithmFindEnemy() {
    MakeFinder(findEnemy, typeFindEnemy);
}

void SalvixNwayPlayerShot::Shoot() {
    if (m_delayFirstWave == 0.0f && m_bulletNum == m_wayNum)
        SpawnBulletAndShoot();
    else
        StartRoutine(FireRoutine());
}

void SalvixNwayPlayerShot::LineSound() {
    if (isUseSound && isPlaySoundOneShot) PlayShotSound();
}

bool SalvixNwayPlayerShot::FireOne(int w, float centre) {
    return FireFanBullet(w, centre, m_wayNum, m_betweenAngle, isHomming ? findEnemy.get() : nullptr,
                         m_timeHomming, speedHomming, isUseSound && !isPlaySoundOneShot);
}

void SalvixNwayPlayerShot::SpawnBulletAndShoot() {
    temp_timeChange = m_timeStartChangeAngle;
    LineSound();
    for (int w = 0; w < m_bulletNum; ++w)
        if (!FireOne(w, m_centerAngle)) return;
}

engine::Routine SalvixNwayPlayerShot::FireRoutine() {
    co_await Yielders::Get(0.1f);
    temp_timeChange = m_timeStartChangeAngle;
    if (m_bulletNum < 1 || m_bulletSpeed <= 0.0f || m_wayNum <= 0) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed or WayNum is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    if (m_delayFirstWave > 0.0f) co_await Yielders::Get(m_delayFirstWave);
    // Read once, so a change to m_centerAngle during the burst waits for the next burst.
    const float centre = m_centerAngle;
    std::size_t pos = 0;
    LineSound();
    int w = 0;
    for (int i = 0; i < m_bulletNum; ++i) {
        if (!FireOne(w, centre)) break;
        // Seven bullets with three ways give lines of 3, 3 and 1; the last bullet skips the wait
        // and the line sound.
        if (++w < m_wayNum || i + 1 >= m_bulletNum) continue;
        w = 0;
        const float delay = LineDelay(m_isUseArrayDelay, m_arrayDelay, pos, m_nextLineDelay);
        if (delay > 0.0f) {
            FiredShot();
            co_await Yielders::Get(delay);
            if (m_isUseArrayDelay) pos = NextListPos(m_arrayDelay, pos);
            ChangeAngleBookkeeping();
        }
        LineSound();
    }
    // Covers the last line, which left the loop without reaching the call before the wait.
    FiredShot();
    FinishedShot();
}
