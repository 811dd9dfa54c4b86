#pragma once

#include <functional>

#include "game/battle/fsm/player/AbsPlayerAction.h"

namespace Tolvane::FSM::Player {

// How the unit enters the field, by its entry type: 1 flies in from the
// ship, 2 plays its merge, 3 waits placed until its mode starts the fight,
// 4 newly obtained (marked new for 5 s), other restored in place.
class AppearPlayerAction : public AbsPlayerAction {
  public:
    void StartAction(StateControllerFsm* controller) override;
    // Leaving the appear state: no longer appearing, idle; a unit of a double
    // combine or a tier-2 drop gets its pooled combine label.
    void EndAction(StateControllerFsm* controller) override;

  private:
    // fn after `seconds` of game time, unless the object is pooled meanwhile.
    void After(float seconds, std::function<void()> fn);
    void FlyIn();
    static void ShowCombineLabel(AbsPlayerController* u);
};

}  // namespace Tolvane::FSM::Player
