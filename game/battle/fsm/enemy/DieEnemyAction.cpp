/*
 * Takes a dead enemy out of the battle when its action starts. StartAction settles the arrival,
 * spawns the effect, runs the quest hook and ends with KillEnemy, which announces the death before
 * the enemy leaves the list.
 */
#include "game/battle/fsm/enemy/DieEnemyAction.h"

#include <algorithm>

#include "game/battle/AbsEnemyController.h"
#include "game/battle/EnemyPool.h"
#include "game/battle/PoolObjectManager.h"
#include "game/battle/ScenePlayController.h"
#include "game/battle/StateParameterEnemy.h"
#include "game/core/EventGlobalManager.h"

namespace Tolvane::FSM::Enemy {

void RemoveFromEnemyList(AbsEnemyController* enemy) {
    if (ScenePlayController* scene = ScenePlayController::Instance()) scene->RemoveEnemy(enemy);
}

void DieEnemyAction::CompleteArrival() {
    if (enemyController && !enemyController->stateEnemyParameter->IsCompletedPath())
        if (auto* hub = EventGlobalManager::Peek()) hub->OnEnemyGoneHome.Raise();
}

void DieEnemyAction::StartAction(StateControllerFsm*) {
    if (!enemyController) return;
    CompleteArrival();
    // Reads the enemy's position, so it runs before KillEnemy hands the object back to the pool.
    EffectDie();
    UpdateQuest();
    KillEnemy();
}

void DieEnemyAction::EffectDie() {
    const engine::Vector3 p = enemyController->transform()->position();
    PoolObjectManager::Spawn(&PoolObjectManager::effDieEnemy, {p.x, p.y, -1});
}

void DieEnemyAction::KillEnemy() {
    if (auto* hub = EventGlobalManager::Peek()) hub->OnEnemyDie.Raise();
    RemoveFromEnemyList(enemyController);
    // Last, since the list removal above still uses this enemy.
    EnemyPool::Despawn(enemyController->gameObject());
}

}  // namespace Tolvane::FSM::Enemy
