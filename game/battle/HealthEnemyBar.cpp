/*
 * Each hit restarts a one-second timer that Update counts down.
 */
#include "game/battle/HealthEnemyBar.h"

void HealthEnemyBar::TakeDamage(double currentHp, double maxHp) {
    AbsHealthBar::TakeDamage(currentHp, maxHp);
    timeShowHpBar = 1.0f;
}

void HealthEnemyBar::Update() {
    CountDownShown(timeShowHpBar);
}
