/*
 * Plays out a mini-boss's death in two steps: StartAction runs the inherited, immediate part, then
 * hands over to a routine that can spread the rest over 2.5 seconds. The routine picks its ending
 * from the global play mode, and that branch decides which event is raised and whether the boss is
 * destroyed or pooled.
 */
#include "game/battle/fsm/enemy/DieMiniBossAction.h"

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/AbsEnemyAniController.h"
#include "game/battle/AbsEnemyController.h"
#include "game/battle/AbsHealthBar.h"
#include "game/battle/EnemyPool.h"
#include "game/battle/InterfaceEnemyController.h"
#include "game/battle/PoolObjectManager.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"

namespace Tolvane::FSM::Enemy {

namespace {
// Either link may be absent; then there is no bar to hide.
void HideBossBar(AbsEnemyController* e) {
    if (e->interfaceController && e->interfaceController->healthBar)
        e->interfaceController->healthBar->SetStateHpBar(false);
}
}  // namespace

void DieMiniBossAction::StartAction(StateControllerFsm*) {
    if (!enemyController) return;
    CompleteArrival();
    EffectDie();
    UpdateQuest();
    StartRoutine(DeathRoutine());
}

engine::Routine DieMiniBossAction::DeathRoutine() {
    AbsEnemyController* e = enemyController;
    // Read before the slow motion is set, so the normal branch puts back the scale that was
    // running instead of assuming 1.
    const float keptScale = engine::Time::timeScale();
    if (e->aniController) e->aniController->PlayAnim("End", false);
    if (Context::modePlay == MODE_PLAY::ELEMENT_MODE && Context::stateElement != STATE_ELEMENT::END_BATTLE) {
        if (auto* hub = EventGlobalManager::Peek()) hub->OnElementEndBattle.Raise(true);
        PoolObjectManager::Spawn(&PoolObjectManager::FxBossDie, e->transform()->position());
        co_await engine::Wait(2.5);
        // Off the battle's list before the object goes, so no list holds a destroyed boss.
        RemoveFromEnemyList(e);
        HideBossBar(e);
        engine::Destroy(e->gameObject());
    } else if (Context::modePlay == MODE_PLAY::NORMAL_MODE) {
        engine::Time::SetTimeScale(kSlowMotionScale);
        if (auto* hub = EventGlobalManager::Peek()) hub->OnEnemyDie.Raise();
        // The boss leaves the list straight after the event, while its object stays for another
        // 2.5 seconds (1.0 + 1.5) until Despawn.
        RemoveFromEnemyList(e);
        PoolObjectManager::Spawn(&PoolObjectManager::FxBossDie, e->transform()->position());
        co_await engine::Wait(1.0);
        engine::Time::SetTimeScale(keptScale);
        co_await engine::Wait(1.5);
        HideBossBar(e);
        EnemyPool::Despawn(e->gameObject());
    } else {
        // An element battle already at END_BATTLE also lands here: no event, no wait.
        HideBossBar(e);
    }
}

}  // namespace Tolvane::FSM::Enemy
