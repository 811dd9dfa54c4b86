/*
 * Fires an enemy's text picture as rows of bullets. Init prepares the player finder and the
 * animation angle; Shoot starts a coroutine that parses the text, aims, fixes the start angle and
 * then walks the rows, waiting between them. The parsed picture is a member shared by all volleys
 * of this shot, and m_shooting keeps a second volley from running over it.
 */
#include "game/bullets/shots/SalvixPaintEnemyShot.h"

#include "engine/platform/Log.h"
#include "game/core/Yielders.h"

void SalvixPaintEnemyShot::Init(IObject* unit, int index) {
    SalvixBaseEnemyShot::Init(unit, index);
    enemyController = unit;
    angleAnim = m_angleAnim;
    findPlayer = m_aiming ? MakeFinder(typeFindPlayer) : nullptr;
}

void SalvixPaintEnemyShot::Shoot() {
    StartRoutine(ShotRoutine());
}

// On a missing or empty text it returns before Parse, so the rows of the last picture stay in
// m_paint.
bool SalvixPaintEnemyShot::LoadPaintData() {
    if (!m_paintDataText || m_paintDataText->empty()) {
        engine::LogWarning("Cannot load paint data because PaintDataText file is empty.");
        return false;
    }
    m_paint.Parse(*m_paintDataText);
    return true;
}

engine::Routine SalvixPaintEnemyShot::ShotRoutine() {
    co_await Yielders::Get(0.1f);
    temp_timeChange = m_timeStartChangeAngle;
    if (m_bulletSpeed <= 0.0f || !m_paintDataText) {
        engine::LogWarning("Cannot shot because BulletSpeed or PaintDataText is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    if (m_delayFirstWave > 0.0f) co_await Yielders::Get(m_delayFirstWave);
    // Parsing waits until m_shooting is taken, so a refused Shoot cannot replace the rows a
    // running volley is walking. On failure the flag must be given back, or later calls would be
    // turned away.
    if (!LoadPaintData()) {
        m_shooting = false;
        co_return;
    }
    if (m_aiming) AimAtPlayer(findPlayer.get(), m_paintCenterAngle, 180.0f);
    const float start = m_paint.StartAngle(m_paintCenterAngle, m_betweenAngle);
    float base = ParentAngle(isUseParentAngle, angleAnim, start);
    LineClock clock = StartClock();
    for (std::size_t row = 0; row < m_paint.rowCount(); ++row) {
        if (row > 0 && m_nextLineDelay > 0.0f) {
            co_await Yielders::Get(m_nextLineDelay);
            LineWaited(clock, m_nextLineDelay);
            // Worked out again after each wait, so one row shares a single base while the next may
            // follow a changed parent angle.
            base = ParentAngle(isUseParentAngle, angleAnim, start);
        }
        for (std::size_t c = 0; c < m_paint.width(row); ++c) {
            // An empty column fires nothing but still takes up its angle: with m_betweenAngle 3,
            // column 4 flies at base + 12 whatever stands before it.
            if (!m_paint.marked(row, c)) continue;
            SalvixBullet* b = TakeMuzzleBullet(MuzzleRotation());
            if (!b) break;  // the rest of this row is dropped
            ShotBullet(b, m_bulletSpeed, base + m_betweenAngle * static_cast<float>(c), false, 100, nullptr,
                       0, false, 0, 0, clock.offset);
            AutoReleaseBullet(b);
        }
    }
    m_shooting = false;
}
