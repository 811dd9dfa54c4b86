/*
 * Brings a mini-boss in and starts its fight in stages, on top of the ordinary entry. The base
 * StartAction calls the MoveByPath override, whose completion marks the boss home and starts the
 * StagedStart routine; that routine shows the bar, releases the boss and replaces the finished
 * entry with a patrol along pathSimple. Entry and patrol share pathMoveTweener, so each kills an
 * active one before making its own.
 */
#include "game/battle/fsm/enemy/MovingMiniBossAction.h"

#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/battle/AbsEnemyAniController.h"
#include "game/battle/AbsEnemyController.h"
#include "game/battle/AbsHealthBar.h"
#include "game/battle/EnemyParameter.h"
#include "game/battle/InterfaceEnemyController.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"

namespace Tolvane::FSM::Enemy {

void MovingMiniBossAction::StartAction(StateControllerFsm* controller) {
    if (enemyController && enemyController->aniController)
        enemyController->aniController->PlayAnim("Start1", false);
    MovingEnemyAction::StartAction(controller);
}

void MovingMiniBossAction::EndAction(StateControllerFsm* controller) {
    // Stopped before the base clean-up, or a boss that left the state early would still get its
    // bar and a new patrol tween.
    if (stagedRoutine_) StopRoutine(stagedRoutine_);
    stagedRoutine_ = {};
    MovingEnemyAction::EndAction(controller);
}

void MovingMiniBossAction::MoveByPath(const PathData& path, bool flipX) {
    if (pathMoveTweener.IsActive()) pathMoveTweener.Kill();
    // Unless flipped, only the path's delay, ease and shape settings are used, not its points: the
    // boss is put at x = 10 and flies 7 units to x = 3.
    std::vector<engine::Vector3> points{{10, 0, 0}, {3, 0, 0}};
    if (flipX) {
        points = path.pathArray;
        for (engine::Vector3& p : points) p.x = -p.x;
        if (points.empty()) return;
    }
    enemyController->transform()->SetPosition(points.front());
    if (points.size() > 1) points.erase(points.begin());
    // Without turning along the path the entry is one pass, whatever the loops.
    pathMoveTweener = rotate ? MakePathTween(points, path, path.loopValue, path.loopType, true)
                             : MakePathTween(points, path, 1, engine::LoopType::Restart, false);
    pathMoveTweener.OnComplete([this] { OnPathCompleted(); });
    pathMoveTweener.ForceInit();
}

void MovingMiniBossAction::OnPathCompleted() {
    pathMoveTweener = {};
    AbsEnemyController* e = enemyController;
    engine::Tweens::Kill(e->transform());
    if (enemyMoveType == EnemyMove::AUTO_DIE) e->enemyParameter->SetHpCurrent(0);
    // Shared by both exits below. The turn's lambda takes a copy, because this function has
    // returned long before the turn ends.
    auto start = [this] {
        ArriveHome();
        if (enemyController->aniController) enemyController->aniController->PlayAnim("Start2", false);
        stagedRoutine_ = StartRoutine(StagedStart());
    };
    if (!rotate) {
        start();
        return;
    }
    engine::Tweens::Rotate(e->transform(), {0, 0, 180}, 0.5f);
    turnRoutine_ = StartRoutine([this, start]() -> engine::Routine {
        co_await engine::Wait(0.5);
        turnRoutine_ = {};
        start();
    });
}

engine::Routine MovingMiniBossAction::StagedStart() {
    // Outside the element mode the boss is released after 4 seconds (2 + 2); in the element mode
    // after 2, straight after the battle event.
    co_await engine::Wait(kShowBarDelay);
    AbsEnemyController* e = enemyController;
    if (e->interfaceController && e->interfaceController->healthBar)
        e->interfaceController->healthBar->SetStateHpBar(true);
    if (Context::modePlay == MODE_PLAY::ELEMENT_MODE) {
        if (auto* hub = EventGlobalManager::Peek()) hub->OnElementStartBattle.Raise();
    } else {
        co_await engine::Wait(kStartDelay);
    }
    e->SetInitState(true);
    if (pathMoveTweener.IsActive()) pathMoveTweener.Kill();
    const PathData& path = pathSimple;
    if (!path.pathArray.empty()) {
        // All the points are passed, the first included: the boss sets off from where the entry
        // left it and is not moved onto the first point.
        pathMoveTweener = MakePathTween(path.pathArray, path, 999, engine::LoopType::Yoyo, false);
        pathMoveTweener.OnComplete([this] { OnPathCompleted(); });
        pathMoveTweener.ForceInit();
    }
    // The routine is over, so EndAction must not find a handle to it.
    stagedRoutine_ = {};
}

}  // namespace Tolvane::FSM::Enemy
