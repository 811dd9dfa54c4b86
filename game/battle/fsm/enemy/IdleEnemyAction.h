#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/battle/fsm/enemy/AbsEnemyAction.h"
#include "game/config/enums/MoveOnHouseRule.h"

namespace Tolvane::FSM::Enemy {

// At home: the wave's home move around the enemy's slot, forever.
class IdleEnemyAction : public AbsEnemyAction {
  public:
    MoveOnHouseRule moveOnHouseRule = MoveOnHouseRule::NOTMOVE;
    engine::Ease moveOnHouseEase = engine::Ease::Linear;
    float moveOnHouseTime = 1.0f;
    engine::Vector3 v3_MoveOnStartOffset;
    engine::Vector3 v3_MoveOnEndOffset;
    engine::Sequence mySequence;

    void StartAction(StateControllerFsm* controller) override;
    // Stops the home move, whatever its rule.
    void EndAction(StateControllerFsm* controller) override;

  protected:
    void SetEndMove();
};

}  // namespace Tolvane::FSM::Enemy
