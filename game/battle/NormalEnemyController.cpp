/*
 * Ticks the attacks after the state step, so hit points are judged as that step left them.
 */
#include "game/battle/NormalEnemyController.h"

#include "game/battle/EnemyParameter.h"
#include "game/battle/IShootWave.h"

void NormalEnemyController::UpdateState() {
    AbsEnemyController::UpdateState();
    if (attackController && enemyParameter->HpCurrent > 0 && enemyParameter->Damage() > 0)
        attackController->UpdateFrame();
}
