/*
 * Moves one bullet by one step on a plain copy of its state. Load fills the copy, Execute advances
 * it together with pose and heading, and Store puts the changed values back. The flight axis is
 * fixed at Load, so a turn made in Execute bends the path only from the next step on. Within a
 * step the clock advances first, then steering, then speed, then position.
 */
#include "game/bullets/pipeline/SalvixBulletJob.h"

#include <cmath>

#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/bullets/pipeline/SalvixTransformAccessExtention.h"
#include "game/bullets/pipeline/SalvixUtil.h"

using engine::Vector3;
using TA = SalvixTransformAccessExtention;

// The direction is normalized so that speed times deltaTime is the distance covered.
BulletMotion SalvixBulletJob::Load(const SalvixBullet& b, Vector3 direction, bool homing) {
    BulletMotion m;
    m.direction = direction.normalized();
    m.speed = b.m_speed;
    m.angle = b.m_angle;
    m.accelTurn = b.m_accelTurn;
    m.accelTurnTime = b.m_accelTurnTime;
    m.accelSpeed = b.m_accelSpeed;
    m.homing = homing ? 1 : 0;
    m.homingAngleSpeed = b.m_homingAngleSpeed;
    m.wave = b.m_wave ? 1 : 0;
    m.waveSpeed = b.m_waveSpeed;
    m.waveRangeSize = b.m_waveRangeSize;
    m.selfFrameCnt = b.m_selfFrameCnt;
    m.countTimeHomming = b.m_tempTimeHomming;
    m.canSpeedTurnBack = b.m_canSpeedTurnBack ? 1 : 0;
    m.speedBulletWhenStop = b.m_speedBulletWhenStop;
    m.timeDelayHomming = b.m_timeDelayHomming;
    m.timeOffset = b.m_timeOffset;
    m.canChangeAngle = b.m_canChangeAngle ? 1 : 0;
    m.timeStartChangeAngle = b.m_timeStartChangeAngle;
    m.angleChange = b.m_angleChange;
    m.pauseAndResume = b.m_pauseAndResume ? 1 : 0;
    m.pauseTime = b.m_pauseTime;
    m.resumeTime = b.m_resumeTime;
    m.selfTimeCount = b.m_selfTimeCount;
    m.isCollapPassive = b.m_isCollapPassive ? 1 : 0;
    return m;
}

// A prefetch is only a hint: a list that no longer matches the class layout costs speed but
// changes no result.
void SalvixBulletJob::Prefetch(const SalvixBullet& b) {
    __builtin_prefetch(&b);  // its class's table: the hook flag
    __builtin_prefetch(&b.idGroup);
    __builtin_prefetch(&b.boundObject);
    __builtin_prefetch(&b.m_speed);
    __builtin_prefetch(&b.m_selfTimeCount);
    __builtin_prefetch(&b.m_shooting);
}

// Covers every field of m that Execute changes. A further one changed there must be written here
// too, or the next Load starts again from the bullet's old value.
void SalvixBulletJob::Store(SalvixBullet& b, const BulletMotion& m) {
    b.m_selfTimeCount = m.selfTimeCount;
    if (b.m_wave) b.m_selfFrameCnt = m.selfFrameCnt;
    if (b.m_homing) b.m_tempTimeHomming = m.countTimeHomming;
    b.m_canChangeAngle = m.canChangeAngle == 1;
    b.m_timeOffset = m.timeOffset;
    b.m_speed = m.speed;
    b.m_angle = m.angle;
}

void SalvixBulletJob::Execute(BulletMotion& m, BulletPose& pose, BulletHeading& heading,
                              const Vector3& world) const {
    const float dt = deltaTime;
    const Vector3 dir = m.direction;
    engine::Quaternion& r = pose.rotation;
    Vector3 pos = pose.position;
    m.selfTimeCount += dt;

    // A bullet with this flag skips pause, steering and acceleration, but still flies straight,
    // catches up its timeOffset and makes its timed angle change.
    if (m.isCollapPassive != 1) {
        // The window includes pauseTime and excludes resumeTime: with 1 and 2, a clock of 1 is
        // slowed and a clock of 2 is not. A stop speed of 0 returns before timeOffset is used, so
        // that catch-up waits for the first step that moves.
        if (m.pauseAndResume == 1 && m.pauseTime >= 0.0f && m.resumeTime > m.pauseTime &&
            m.pauseTime <= m.selfTimeCount && m.selfTimeCount < m.resumeTime) {
            // Slowed window: no steering, no change of speed or heading.
            if (m.speedBulletWhenStop == 0.0f) return;
            if (m.timeOffset > 0.0f) {
                pos += dir * m.speedBulletWhenStop * m.timeOffset;
                m.timeOffset = 0.0f;
            }
            pos += dir * m.speedBulletWhenStop * dt;
            pose.position = pos;
            return;
        }

        // Until the clock passes accelTurnTime, a homing bullet waves or turns like the others.
        // After that this branch is taken even while timeDelayHomming still runs, so the bullet
        // then flies without steering.
        if (m.homing == 1 && m.selfTimeCount > m.accelTurnTime) {
            if (m.homingAngleSpeed > 0.0f && m.selfTimeCount >= m.timeDelayHomming) {
                const float target =
                    SalvixUtil::GetAngleFromTwoPosition(world, m.homingTarget, SalvixUtil::AXIS::X_AND_Y);
                const float current = heading.Read(r);
                const float maxTurn = dt * m.homingAngleSpeed;
                // Takes the shorter way round. From heading 10 to target 350 the difference 340
                // becomes -20, so with a maxTurn of 3 the heading goes to 7. A difference smaller
                // than maxTurn lands exactly on the target and does not swing past it.
                float d = SalvixUtil::Get360Angle(target - current);
                if (d > 180.0f) d -= 360.0f;
                const float turned =
                    (-maxTurn < d && d < maxTurn) ? target : current + maxTurn * (d > 0.0f ? 1.0f : -1.0f);
                heading.Write(r, turned);
                // Counts only steps that steer, so the delay before homing does not use up homing
                // time.
                m.countTimeHomming += dt;
            }
        } else if (m.wave == 1) {
            // The angle is the centre line, which accelTurn bends, and the wave swings half of
            // waveRangeSize to each side. Cosine ignores the sign of waveSpeed, so s carries it:
            // with a range of 40 and a frame count of 0, the swing starts at +20 for speed 5 and
            // at -20 for speed -5.
            m.angle += m.accelTurn * dt;
            const float s = m.waveSpeed > 0.0f ? 1.0f : -1.0f;
            heading.Write(
                r, m.angle + m.waveRangeSize * 0.5f * std::cos(m.selfFrameCnt * m.waveSpeed / 100.0f) * s);
            m.selfFrameCnt += deltaFrameCount;
        } else if (const float turn = m.accelTurn * dt; turn != 0.0f) {
            heading.Add(r, turn);
        }

        // With this flag the speed may pass through zero and the bullet flies backward. Without
        // it, braking ends at 0: speed 1 with accelSpeed -30 and a step of 0.05 gives -0.5, which
        // becomes 0.
        if (m.canSpeedTurnBack == 1) {
            m.speed += m.accelSpeed * dt;
        } else if (m.speed >= 0.0f) {
            m.speed += m.accelSpeed * dt;
            if (m.speed <= 0.0f) m.speed = 0.0f;
        }
    }

    pos += dir * m.speed * dt;
    if (m.timeOffset > 0.0f) {
        pos += dir * m.speed * m.timeOffset;
        m.timeOffset = 0.0f;
    }
    if (m.canChangeAngle == 1 && m.selfTimeCount >= m.timeStartChangeAngle) {
        // Back to where the bullet stood at the change time; the next step's
        // catch-up covers the same distance along the new heading.
        const float overshoot = m.selfTimeCount - m.timeStartChangeAngle;
        // With a change time of 1.0, a clock of 1.02 and speed 10, the bullet goes back 0.2 and
        // leaves 0.02 in timeOffset for the next step.
        pos -= dir * m.speed * overshoot;
        // Store copies this back, so the turn happens once.
        m.canChangeAngle = 0;
        heading.Add(r, m.angleChange);
        m.timeOffset = overshoot;
    }
    pose.position = pos;
}
