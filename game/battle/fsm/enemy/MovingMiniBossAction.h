#pragma once

#include "game/battle/fsm/enemy/MovingEnemyAction.h"

namespace Tolvane::FSM::Enemy {

// A mini-boss's entry: in from the right, a staged start (entry animation,
// boss bar, battle start), then an endless patrol along its path. It takes
// no damage and does not step until the staged start is over.
class MovingMiniBossAction : public MovingEnemyAction {
  public:
    // Seconds of the staged start before the bar shows, and after it outside
    // the element mode.
    static constexpr float kShowBarDelay = 2.0f;
    static constexpr float kStartDelay = 2.0f;

    void StartAction(StateControllerFsm* controller) override;
    void EndAction(StateControllerFsm* controller) override;
    // The fixed entry (10, 0) to (3, 0), or the path's own points mirrored with flipX.
    void MoveByPath(const PathData& path, bool flipX) override;

  protected:
    void OnPathCompleted() override;

  private:
    engine::Routine StagedStart();
    engine::RoutineHandle stagedRoutine_{};
};

}  // namespace Tolvane::FSM::Enemy
