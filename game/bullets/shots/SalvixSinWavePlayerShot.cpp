/*
 * Fires a player's fans of weaving bullets, pacing the lines itself. Init makes an enemy finder
 * when aiming is on, and Shoot starts FireRoutine. That routine launches a fan, may re-aim
 * m_centerAngle, waits, and reads the centre again through Centre if the parent angle is in use.
 */
#include "game/bullets/shots/SalvixSinWavePlayerShot.h"

#include "engine/objects/Transform.h"
#include "engine/platform/Log.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/IFindEnemy.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/bullets/pipeline/SalvixUtil.h"
#include "game/core/Yielders.h"

void SalvixSinWavePlayerShot::Init(IObject* unit, int index) {
    SalvixBulletPlayerShot::Init(unit, index);
    if (m_aiming) MakeFinder(findEnemy, typeFindEnemy);
}

void SalvixSinWavePlayerShot::Shoot() {
    StartRoutine(FireRoutine());
}

float SalvixSinWavePlayerShot::Centre() {
    // Without a player transform the plain centre is used. Otherwise the angles add up: angleAnim
    // 10, centre 180 and a z rotation of 30 give 220.
    if (!isUseParentAngle || !playerController || !playerController->mTrans) return m_centerAngle;
    return angleAnim + m_centerAngle + playerController->mTrans->eulerAngles().z;
}

engine::Routine SalvixSinWavePlayerShot::FireRoutine() {
    co_await Yielders::Get(0.1f);
    if (m_bulletNum < 1 || m_bulletSpeed <= 0.0f || m_wayNum <= 0) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed or WayNum is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    if (m_delayFirstWave > 0.0f) co_await Yielders::Get(m_delayFirstWave);
    // The time at which the current line was due. It grows by the nominal delays only, so lateness
    // is measured against the schedule and does not drift.
    double planned = Now();
    float centre = Centre();
    std::size_t pos = 0;
    float timeOffset = 0.0f;
    int w = 0;
    for (int i = 0; i < m_bulletNum; ++i) {
        // Bound is tested before m_TransShoot is read, and again for each bullet, since the
        // binding may go away during a wait.
        SalvixBullet* b = Bound() ? GetBullet(MuzzlePosition(), m_TransShoot->rotation(), false) : nullptr;
        if (!b) break;
        b->damage = m_Damage;
        const float angle = FanAngle(w, centre, m_wayNum, m_betweenAngle);
        ShotBullet(b, m_bulletSpeed, angle, false, 100, nullptr, 0, true, m_waveSpeed, m_waveRangeSize,
                   timeOffset);
        AutoReleaseBullet(b);
        // Within a fan there is no wait. The last bullet skips the re-aim and the delay, even if
        // its fan is incomplete.
        if (++w < m_wayNum || i + 1 >= m_bulletNum) continue;
        if (m_aiming) {
            IObject* t = FindTarget(findEnemy.get());
            if (t && t->mTrans) {
                m_centerAngle = SalvixUtil::GetZangleFromTwoPosition(MuzzlePosition(), t->mTrans->position());
            } else {
                m_centerAngle = TurnBySide(270.0f);
                FinishedShot();
            }
        }
        w = 0;
        const float delay = LineDelay(m_isUseArrayDelay, m_arrayDelay, pos, m_nextLineDelay);
        if (delay > 0.0f) {
            FiredShot();
            co_await Yielders::Get(delay);
            planned += delay;
            // If a line due at 10.1 resumes at 10.13, its bullets get an offset of 0.03.
            timeOffset = static_cast<float>(Now() - planned);
            if (m_isUseArrayDelay) pos = NextListPos(m_arrayDelay, pos);
            ChangeAngleBookkeeping();
        }
        // A re-aimed m_centerAngle reaches the next line only here; without the parent angle it
        // waits for the next volley.
        if (isUseParentAngle) centre = Centre();
    }
    FiredShot();
    FinishedShot();
}
