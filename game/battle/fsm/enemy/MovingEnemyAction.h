#pragma once

#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "game/battle/fsm/enemy/AbsEnemyAction.h"
#include "game/config/PathData.h"
#include "game/config/enums/EnemyMove.h"

namespace Tolvane::FSM::Enemy {

// Walks an ordinary enemy along its entry path; at the end it is home (or
// dies, for AUTO_DIE) and waits until the whole wave is home.
class MovingEnemyAction : public AbsEnemyAction {
  public:
    PathData pathSimple;
    EnemyMove enemyMoveType = EnemyMove::GO_HOUSE;
    engine::Tween pathMoveTweener;
    bool rotate = false;
    float speedMove = 5.0f;

    void StartAction(StateControllerFsm* controller) override;
    void EndAction(StateControllerFsm* controller) override;
    // Puts the enemy on the first point and tweens it through the rest at
    // speedMove; nothing without points.
    virtual void MoveByPath(const PathData& path, bool flipX);
    // Room for flights of up to that many way points and ease keys.
    void Reserve(std::size_t points, std::size_t curveKeys);

  protected:
    // A destroyed enemy leaves the wave's channel: the last one home must not reach it.
    void OnDestroy() override;
    virtual void OnPathCompleted();
    // Heard on OnAllEnemyGoneHome.
    void SetEndMove();
    // The path tween with the path's shape, delay, ease and loops.
    engine::Tween MakePathTween(const std::vector<engine::Vector3>& points, const PathData& path, int loops,
                                engine::LoopType loopType, bool lookAhead);
    // Marks the enemy home and tells the wave.
    void ArriveHome();
    engine::RoutineHandle turnRoutine_{};
    std::vector<engine::Vector3> points_;  // the path being flown, reused from one entry to the next
};

}  // namespace Tolvane::FSM::Enemy
