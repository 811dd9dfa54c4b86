/*
 * Adds a fade to the base flight: travelled distance is summed each step, and past a threshold the
 * bullet shrinks and slows until its scale is zero, then is released. Distance, fade clock and
 * scale are reset together.
 */
#include "game/bullets/shots/SalvixBulletPierre.h"

#include <algorithm>

#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "game/bullets/pipeline/SalvixObjectPool.h"

namespace {
constexpr float kFadeFrom = 3.0f;
}

void SalvixBulletPierre::OnEnable() {
    SalvixBulletPlayer::OnEnable();
    ResetBullet();
}

void SalvixBulletPierre::ResetBullet() {
    cachedTransform()->SetLocalScale({1, 1, 1});
    m_distanceMoved = 0.0f;
    time = 0.0f;
}

float SalvixBulletPierre::GetEaseInQuart(float p) {
    return std::clamp(p * p * p * p, 0.0f, 1.0f);
}

float SalvixBulletPierre::GetEaseOutQuart(float p) {
    // This goes below zero once p passes 1 (about -0.46 at 1.1), so the caller clamps it.
    return 1.0f - p * p * p * p;
}

void SalvixBulletPierre::SlowlyFadeAway() {
    const float q = GetEaseInQuart(time);
    cachedTransform()->SetLocalScale({1 - q, 1 - q, 1 - q});
    // The factor applies to the already reduced speed, so the slowing compounds. At time 0.5 the
    // scale is 0.9375 and that step also multiplies the speed by 0.9375.
    m_speed *= std::clamp(GetEaseOutQuart(time), 0.0f, 1.0f);
    time += engine::Time::deltaTime();
}

bool SalvixBulletPierre::IsFadedAway() const {
    // One axis is enough because the fade scales all three alike; the clamped ease makes it
    // exactly 0 from time 1 on.
    return transform()->localScale().x <= 0.0f;
}

void SalvixBulletPierre::UpdateDragon() {
    SalvixBulletPlayer::UpdateDragon();
    m_distanceMoved += m_speed * engine::Time::deltaTime();
    if (m_distanceMoved < kFadeFrom) return;
    SlowlyFadeAway();
    if (IsFadedAway()) {
        ResetBullet();
        SalvixObjectPool::Instance()->ReleaseBullet(this, false);
    }
}
