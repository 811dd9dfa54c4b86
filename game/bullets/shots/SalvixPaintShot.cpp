/*
 * Fires a text picture row by row from a coroutine started by Shoot. The settings and text are
 * checked first, then m_shooting is raised, and only then is the picture parsed, so a refused call
 * leaves the rows of a running volley alone. FiredShot is called before each wait between rows,
 * and FinishedShot closes the volley.
 */
#include "game/bullets/shots/SalvixPaintShot.h"

#include "engine/platform/Log.h"
#include "game/core/Yielders.h"

void SalvixPaintShot::Shoot() {
    StartRoutine(ShotRoutine());
}

engine::Routine SalvixPaintShot::ShotRoutine() {
    if (m_bulletSpeed <= 0.0f || !m_paintDataText) {
        engine::LogWarning("Cannot shot because BulletSpeed or PaintDataText is not set.");
        co_return;
    }
    if (m_paintDataText->empty()) {
        engine::LogWarning("Cannot load paint data because PaintDataText file is empty.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    m_paint.Parse(*m_paintDataText);
    // Fixed once for the whole picture, so a centre changed during the volley does not bend later
    // rows.
    const float start = m_paint.StartAngle(m_paintCenterAngle, m_betweenAngle);
    LineClock clock = StartClock();
    for (std::size_t row = 0; row < m_paint.rowCount(); ++row) {
        if (row > 0 && m_nextLineDelay > 0.0f) {
            FiredShot();
            co_await Yielders::Get(m_nextLineDelay);
            LineWaited(clock, m_nextLineDelay);
        }
        for (std::size_t c = 0; c < m_paint.width(row); ++c) {
            if (!m_paint.marked(row, c)) continue;
            SalvixBullet* b = TakeOwnBullet();
            // Running out of bullets ends the whole picture, not just this row, and still goes
            // through FinishedShot because the volley had begun.
            if (!b) {
                FinishedShot();
                co_return;
            }
            FireStraight(b, m_bulletSpeed, start + m_betweenAngle * static_cast<float>(c), clock.offset);
        }
    }
    FinishedShot();
}
