/*
 * Flies an enemy along its entry path and then holds it until the whole wave is home. StartAction
 * copies the path settings and launches the tween; its completion leads, at once or after a
 * half-second turn, to ArriveHome, which reports this one enemy. The wave's OnAllEnemyGoneHome
 * event later sets the idle flag, on which the state machine leaves the moving state. Tween, turn
 * routine and listener all belong to the running state, and EndAction releases them.
 */
#include "game/battle/fsm/enemy/MovingEnemyAction.h"

#include "engine/objects/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tweens.h"
#include "game/battle/AbsEnemyAniController.h"
#include "game/battle/AbsEnemyController.h"
#include "game/battle/EnemyParameter.h"
#include "game/battle/StateParameterEnemy.h"
#include "game/core/EventGlobalManager.h"

namespace Tolvane::FSM::Enemy {

namespace {
// Together with the object's pointer this key names the listener, so adding and removing must use
// the same pair.
constexpr std::uintptr_t kEndMove = 1;
}

void MovingEnemyAction::StartAction(StateControllerFsm*) {
    AbsEnemyController* e = enemyController;
    if (!e) return;
    if (e->aniController) e->aniController->Move();
    pathSimple = e->pathData;
    speedMove = e->speedMove;
    enemyMoveType = e->enemyMoveType;
    rotate = e->rotate;
    // Without turning along the path the enemy faces -x for its whole entry.
    if (!rotate) e->transform()->SetEulerAngles({0, 0, 180});
    MoveByPath(pathSimple, false);
    if (e->aniController) e->aniController->Idle();
    if (auto* hub = EventGlobalManager::Peek())
        hub->OnAllEnemyGoneHome.AddListener(this, kEndMove, [this] { SetEndMove(); });
}

void MovingEnemyAction::EndAction(StateControllerFsm*) {
    if (enemyController) engine::Tweens::Kill(enemyController->transform());
    pathMoveTweener = {};
    // Without this, an enemy that left the state during its turn would still report its arrival
    // afterwards.
    if (turnRoutine_) StopRoutine(turnRoutine_);
    turnRoutine_ = {};
    if (auto* hub = EventGlobalManager::Peek()) hub->OnAllEnemyGoneHome.RemoveListener(this, kEndMove);
}

engine::Tween MovingEnemyAction::MakePathTween(const std::vector<engine::Vector3>& points,
                                               const PathData& path, int loops, engine::LoopType loopType,
                                               bool lookAhead) {
    engine::PathOptions options;
    options.type = path.GetPathType();
    options.mode = path.pathMode;
    options.resolution = 10;
    options.closed = path.isClosePath;
    if (lookAhead) options.lookAhead = 0.01f;
    engine::Tween t = engine::Tweens::Path(enemyController->transform(), points, speedMove, options);
    // speedMove is a speed here, not a duration: 10 units of path at speed 5 take about 2 seconds,
    // besides the delay.
    t.SetSpeedBased().SetDelay(path.delay).SetLoops(loops, loopType);
    if (path.useEaseCurve)
        t.SetEase(path.easeCurve);
    else
        t.SetEase(path.easeType);
    return t;
}

// Both copies of the path get room: pathSimple, filled in StartAction, and points_, filled in
// MoveByPath.
void MovingEnemyAction::Reserve(std::size_t points, std::size_t curveKeys) {
    pathSimple.Reserve(points, curveKeys);
    points_.reserve(points);
}

void MovingEnemyAction::MoveByPath(const PathData& path, bool flipX) {
    if (pathMoveTweener.IsActive()) pathMoveTweener.Kill();
    std::vector<engine::Vector3>& points = points_;
    points.assign(path.pathArray.begin(), path.pathArray.end());
    if (flipX)
        for (engine::Vector3& p : points) p.x = -p.x;
    if (points.empty()) return;
    // For points A, B, C the enemy is put on A and the tween runs through B and C. A path of one
    // point keeps it, so the tween still has a goal.
    enemyController->transform()->SetPosition(points.front());
    // The tween starts where the enemy stands: the first point.
    if (points.size() > 1) points.erase(points.begin());
    pathMoveTweener = MakePathTween(points, path, path.loopValue, path.loopType, rotate);
    pathMoveTweener.OnComplete([this] { OnPathCompleted(); });
    pathMoveTweener.ForceInit();
}

void MovingEnemyAction::ArriveHome() {
    if (!enemyController) return;
    // The flag is set before the event, so listeners already find this enemy marked as home.
    enemyController->stateEnemyParameter->SetIsCompletedPath(true);
    if (auto* hub = EventGlobalManager::Peek()) hub->OnEnemyGoneHome.Raise();
}

void MovingEnemyAction::OnPathCompleted() {
    pathMoveTweener = {};
    AbsEnemyController* e = enemyController;
    // Must come before the turn below, because it would kill the Rotate tween too.
    engine::Tweens::Kill(e->transform());
    // Zero hit points do not end the function: the arrival still follows, directly or after the
    // turn.
    if (enemyMoveType == EnemyMove::AUTO_DIE) e->enemyParameter->SetHpCurrent(0);
    if (!rotate) {
        ArriveHome();
        return;
    }
    engine::Tweens::Rotate(e->transform(), {0, 0, 180}, 0.5f);
    // Stops with the object: a pooled enemy never finishes a turn of its last life.
    turnRoutine_ = StartRoutine([this]() -> engine::Routine {
        co_await engine::Wait(0.5);
        // Cleared first, so an EndAction reached through ArriveHome does not try to stop the
        // routine it is running in.
        turnRoutine_ = {};
        ArriveHome();
    });
}

void MovingEnemyAction::OnDestroy() {
    if (auto* hub = EventGlobalManager::Peek()) hub->OnAllEnemyGoneHome.RemoveListener(this, kEndMove);
    AbsEnemyAction::OnDestroy();
}

// Sets the flag that IdleEnemyDecision reads; the state itself is not switched here.
void MovingEnemyAction::SetEndMove() {
    if (enemyController) enemyController->stateEnemyParameter->SetIsIdle(true);
}

}  // namespace Tolvane::FSM::Enemy
