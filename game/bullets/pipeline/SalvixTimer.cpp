/*
 * Measures each fixed step in seconds and in target-rate frames before it updates the bullets, so
 * the clock is current when they move.
 */
#include "game/bullets/pipeline/SalvixTimer.h"

#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "game/bullets/pipeline/SalvixBulletManager.h"

namespace {
// Units step before the bullets in each fixed step.
constexpr int kAfterUnits = 1000;
}  // namespace

SalvixTimer::SalvixTimer() {
    SetExecutionOrder(kAfterUnits);
}

// Fills the clock once without updating bullets; this length counts in frameCount too.
void SalvixTimer::Awake() {
    Record(engine::Time::deltaTime());
}

void SalvixTimer::FixedUpdate() {
    Tick(engine::Time::deltaTime());
}

void SalvixTimer::Record(float dt) {
    int fps = engine::Application::targetFrameRate();
    if (fps <= 0) fps = 60;
    m_deltaTime = dt;
    // At 60 frames per second, a 0.02 s step counts as 1.2 frames.
    m_deltaFrameCount = m_deltaTime / (1.0f / static_cast<float>(fps));
    m_frameCount += m_deltaFrameCount;
}

void SalvixTimer::Tick(float dt) {
    Record(dt);
    SalvixBulletManager::Instance()->UpdateBullets();
}
