/*
 * Fires its bullets from a coroutine, one per turn of the loop. Each turn settles the target,
 * takes a bullet, aims it from the shot's own place and launches it. A missing target or an empty
 * pool breaks the loop, which still ends through FinishedShot.
 */
#include "game/bullets/shots/SalvixHomingShot.h"

#include "engine/objects/Transform.h"
#include "engine/platform/Log.h"
#include "game/bullets/pipeline/SalvixUtil.h"
#include "game/core/Yielders.h"

void SalvixHomingShot::Shoot() {
    StartRoutine(ShotRoutine());
}

engine::Routine SalvixHomingShot::ShotRoutine() {
    if (m_bulletNum <= 0 || m_bulletSpeed <= 0.0f) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    LineClock clock = StartClock();
    for (int i = 0; i < m_bulletNum; ++i) {
        // Checked for every bullet, so a target that becomes unset during a wait can be found
        // again by tag.
        if (!m_targetTransform && m_setTargetFromTag)
            m_targetTransform = SalvixUtil::GetTransformFromTagName(m_targetTagName);
        engine::Transform* target = m_targetTransform.get();
        if (!target) {
            engine::LogWarning("Cannot shot because TargetTransform is not set.");
            break;
        }
        SalvixBullet* b = TakeOwnBullet();
        if (!b) break;
        // Measured afresh for each bullet, so later ones follow a target that has moved.
        const float angle = SalvixUtil::GetZangleFromTwoPosition(cachedTransform(), target);
        ShotBullet(b, m_bulletSpeed, angle, true, 100, target, m_homingAngleSpeed, false, 0, 0, clock.offset);
        AutoReleaseBullet(b);
        // No wait follows the last bullet: 5 bullets make 4 waits. The clock is told of each wait,
        // and its offset goes into the next launch.
        if (i + 1 < m_bulletNum && m_betweenDelay > 0.0f) {
            FiredShot();
            co_await Yielders::Get(m_betweenDelay);
            LineWaited(clock, m_betweenDelay);
        }
    }
    FinishedShot();
}
