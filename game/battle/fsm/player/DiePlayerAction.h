#pragma once

#include "engine/tween/Tween.h"
#include "game/battle/fsm/player/AbsPlayerAction.h"

namespace Tolvane::FSM::Player {

// A dead unit: darkened and announced, back to attacking when the next
// stage spawns.
class DiePlayerAction : public AbsPlayerAction {
  public:
    // Listens for the next stage, raises OnPlayerDie, darkens to half.
    void StartAction(StateControllerFsm* controller) override;
    // Stops listening, brightens back, switches a beam's box on again.
    void EndAction(StateControllerFsm* controller) override;
    // The next stage was spawned: attacking again, no longer dead.
    void UpdateLevel();

  private:
    void FadeTo(float from, float to);
    engine::Tween fade_;
};

}  // namespace Tolvane::FSM::Player
