/*
 * Makes a bullet carry several shots, each with its own timer. Init binds every usable entry to
 * the owner and sets its damage; the step hook then advances the timers and fires those that are
 * due from the bullet's current place. The two timer lists run parallel to shooters by index.
 */
#include "game/bullets/shots/SalvixBulletYura.h"

#include "engine/time/Time.h"
#include "game/battle/AbsPlayerController.h"
#include "game/bullets/shots/NestedShot.h"
#include "game/bullets/shots/SalvixBulletPlayerShot.h"

namespace {
SalvixBulletPlayerShot* ShotOf(const WaveParameter& entry) {
    // Gives null for an empty entry or another kind of shot, so callers must check it.
    return dynamic_cast<SalvixBulletPlayerShot*>(entry.wave);
}
}  // namespace

void SalvixBulletYura::Init(engine::GameObject* shooter, std::int32_t side) {
    SalvixBulletPlayer::Init(shooter, side);
    InitFirerate();
}

void SalvixBulletYura::InitFirerate() {
    temp.assign(shooters.size(), 0.0f);
    tempFireRates.assign(shooters.size(), 0.0f);
    AbsPlayerController* owner = playerController.get();
    for (std::size_t i = 0; i < shooters.size(); ++i) {
        // fireRate is an interval in seconds, not a frequency. Elapsed time starts at the full
        // interval, so each entry is due on the first step.
        temp[i] = tempFireRates[i] = shooters[i].fireRate;
        SalvixBulletPlayerShot* shot = ShotOf(shooters[i]);
        if (!NestedShot::Bind(shot, owner, static_cast<int>(i), cachedTransform())) continue;
        // Written after binding, so it replaces the plain ATK that a shot's Init loads. An owner
        // DPS of 200 with damageRate 0.3 gives 60.
        shot->m_Damage = owner->DPS() * shooters[i].damageRate;
    }
}

void SalvixBulletYura::InitShooters() {
    for (const WaveParameter& entry : shooters)
        if (SalvixBulletPlayerShot* shot = ShotOf(entry); shot && shot->playerController)
            shot->m_TransShoot = cachedTransform();
}

void SalvixBulletYura::UpdateDragon() {
    SalvixBulletPlayer::UpdateDragon();
    UpdateFrame();
}

void SalvixBulletYura::UpdateFrame() {
    const float dt = engine::Time::deltaTime();
    // The second bound keeps the loop inside the timer lists if shooters has grown since they were
    // sized.
    for (std::size_t i = 0; i < shooters.size() && i < temp.size(); ++i) {
        tempFireRates[i] += dt;
        if (tempFireRates[i] < temp[i]) continue;
        // The overshoot is dropped: with an interval of 0.5 and steps of 0.2, the entry fires
        // again after 0.6.
        tempFireRates[i] = 0.0f;
        SalvixBulletPlayerShot* shot = ShotOf(shooters[i]);
        if (!shot || !shot->playerController) continue;
        shot->m_TransShoot = cachedTransform();
        NestedShot::Fire(shot, playerController.get());
    }
}
