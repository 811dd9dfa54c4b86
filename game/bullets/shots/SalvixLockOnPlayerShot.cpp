/*
 * Fires a stream whose m_angle AimTarget recomputes from the muzzle and the enemy the finder
 * returns. Init builds the finder, and Shoot goes through the coroutine, which waits briefly,
 * checks its settings, takes the guard and then aims, fires and waits by turns. Since the aim is
 * stored in m_angle, the configured angle is overwritten as the pattern runs.
 */
#include "game/bullets/shots/SalvixLockOnPlayerShot.h"

#include "engine/objects/Transform.h"
#include "engine/platform/Log.h"
#include "game/battle/IFindEnemy.h"
#include "game/battle/IObject.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/bullets/pipeline/SalvixUtil.h"
#include "game/core/Yielders.h"

void SalvixLockOnPlayerShot::Init(IObject* unit, int index) {
    SalvixLinearPlayerShot::Init(unit, index);
    MakeFinder(findEnemy, typeFindEnemy);
}

void SalvixLockOnPlayerShot::Shoot() {
    StartRoutine(FireRoutine());
}

void SalvixLockOnPlayerShot::AimTarget() {
    IObject* target = FindTarget(findEnemy.get());
    if (target && target->mTrans && m_TransShoot) {
        m_angle = SalvixUtil::GetAngleFromTwoPosition(m_TransShoot->position(), target->mTrans->position(),
                                                      SalvixUtil::AXIS::X_AND_Y);
    } else {
        m_angle = TurnBySide(m_angle);
        m_shooting = false;
    }
}

engine::Routine SalvixLockOnPlayerShot::FireRoutine() {
    co_await Yielders::Get(0.1f);
    if (m_bulletNum < 1 || m_bulletSpeed <= 0.0f) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    if (m_delayFirstWave > 0.0f) co_await Yielders::Get(m_delayFirstWave);
    AimTarget();
    double planned = Now();
    std::size_t pos = 0;
    float timeOffset = 0.0f;
    for (int i = 0; i < m_bulletNum; ++i) {
        if (i > 0) {
            const float delay = LineDelay(m_isUseArrayDelay, m_arrayDelay, pos, m_betweenDelay);
            if (delay > 0.0f) {
                co_await Yielders::Get(delay);
                // Lateness is measured against the summed delays, not the last wake-up: with
                // delays of 0.1, waking at 0.12 and 0.23 gives offsets of 0.02 and 0.03.
                planned += delay;
                timeOffset = static_cast<float>(Now() - planned);
                // Moved on only after the wait, because the delay just used was read at the old
                // position.
                if (m_isUseArrayDelay) pos = NextListPos(m_arrayDelay, pos);
                ChangeAngleBookkeeping();
            }
        }
        SalvixBullet* b = Bound() ? GetBullet(MuzzlePosition(), m_TransShoot->rotation(), false) : nullptr;
        if (!b) break;
        AimTarget();
        b->damage = m_Damage;
        ShotBullet(b, m_bulletSpeed, m_angle, false, 0, nullptr, 0, false, 0, 0, timeOffset);
        AutoReleaseBullet(b);
    }
    m_shooting = false;
}
