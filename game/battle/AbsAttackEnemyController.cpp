/*
 * Runs an enemy's attacks on timers. Init arms one timer per entry of lsWave and gives each
 * pattern its owner and damage; UpdateFrame waits out the enemy's shooting delay, then ticks the
 * timers into Shoot. tempFireRates runs parallel to lsWave, so a changed lsWave needs Init again
 * before new entries can fire.
 */
#include "game/battle/AbsAttackEnemyController.h"

#include "engine/time/Time.h"
#include "game/battle/AbsEnemyController.h"
#include "game/battle/EnemyParameter.h"
#include "game/battle/IShotPattern.h"

void AbsAttackEnemyController::InitFirst(IObject* controller) {
    enemyController = dynamic_cast<AbsEnemyController*>(controller);
    tempFireRates.reserve(lsWave.size());
}

void AbsAttackEnemyController::Init() {
    tempFireRates.resize(lsWave.size());
    for (std::size_t i = 0; i < lsWave.size(); ++i) {
        // The timer starts at its full interval, so the first positive step after the delay takes
        // it past the limit and every attack opens at once.
        tempFireRates[i] = lsWave[i].fireRate;
        if (IShotPattern* shot = lsWave[i].wave) {
            shot->Init(enemyController, static_cast<int>(i));
            shot->m_Damage =
                enemyController ? enemyController->enemyParameter->Damage() * lsWave[i].damageRate : 0.0f;
        }
    }
    tempTimeDelay = 0.0f;
}

void AbsAttackEnemyController::Shoot(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= lsWave.size()) return;
    if (IShotPattern* shot = lsWave[static_cast<std::size_t>(index)].wave) shot->Shoot();
}

void AbsAttackEnemyController::ShootAllWave() {
    for (std::size_t i = 0; i < lsWave.size(); ++i) Shoot(static_cast<int>(i));
}

void AbsAttackEnemyController::UpdateFrame() {
    if (!enemyController || enemyController->isMiniBoss) return;
    const float dt = engine::Time::deltaTime();
    // The call that completes the delay still returns, so the timers first move on the call after
    // it.
    if (tempTimeDelay < enemyController->timeDelayShoot) {
        tempTimeDelay += dt;
        return;
    }
    for (std::size_t i = 0; i < lsWave.size() && i < tempFireRates.size(); ++i) {
        tempFireRates[i] += dt;
        if (tempFireRates[i] > lsWave[i].fireRate) {
            tempFireRates[i] = 0.0f;
            Shoot(static_cast<int>(i));
        }
    }
}
