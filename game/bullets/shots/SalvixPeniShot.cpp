/*
 * Sprays bullets at random angles in groups with a pause between them. Shoot starts a coroutine
 * that shows the optional muzzle effect, then fires while counting down the current group. The
 * counters are locals of the coroutine, so overlapping volleys do not disturb each other's groups.
 */
#include "game/bullets/shots/SalvixPeniShot.h"

#include "engine/objects/Transform.h"
#include "engine/platform/Random.h"
#include "game/battle/ShotEffects.h"
#include "game/core/Yielders.h"

void SalvixPeniShot::Shoot() {
    StartRoutine(GroupRoutine());
}

engine::Routine SalvixPeniShot::GroupRoutine() {
    // A table without groups is refused at load; one built in code fires a
    // single group.
    if (isPlaySoundOneShot) PlayShotSound();
    std::size_t group = 0;
    int left = m_arrayShot.empty() ? m_bulletNum : m_arrayShot[0];
    if (!objEffect.name().empty()) {
        if (engine::GameObject* fx =
                ShotEffects::Spawn(objEffect, MuzzlePosition(), engine::Quaternion::identity()))
            fx->transform()->SetLocalEulerAngles({0.0f, 0.0f, TurnBySide(m_randomCenterAngle)});
    }
    // The range is centred, so the defaults 180 and 360 draw from 0 to 360 before TurnBySide.
    const float half = m_randomRangeSize * 0.5f;
    for (int i = 0; i < m_bulletNum; ++i) {
        const float angle =
            TurnBySide(engine::Random::Range(m_randomCenterAngle - half, m_randomCenterAngle + half));
        SalvixBullet* b = TakeBullet(ShotRotation());
        if (!b) co_return;
        ShotBullet(b, m_bulletSpeed, angle, false, 100, nullptr, 0, false, 0, 0, 0);
        AutoReleaseBullet(b);
        // With groups {3, 2} and m_bulletNum 7, three bullets fly, the pause follows, and the
        // other four come without a break.
        if (--left <= 0 && group + 1 < m_arrayShot.size()) {
            if (!isPlaySoundOneShot) PlayShotSound();
            if (timeBetween > 0.0f) co_await Yielders::Get(timeBetween);
            left = m_arrayShot[++group];
        }
    }
}
