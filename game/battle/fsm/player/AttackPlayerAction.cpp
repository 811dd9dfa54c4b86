/*
 * Ticks the unit's attack controller while its flags allow it, and shuts the attack down when the
 * state is left.
 */
#include "game/battle/fsm/player/AttackPlayerAction.h"

#include "engine/physics2d/BoxCollider2D.h"
#include "game/battle/AbsPlayerAniController.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/IShootWave.h"
#include "game/battle/StateParameterPlayer.h"

namespace Tolvane::FSM::Player {

void AttackPlayerAction::Act(StateControllerFsm*) {
    AbsPlayerController* u = playerController;
    if (!u || !u->attackController) return;
    const StateParameterPlayer& flags = *u->statePlayerParameter;
    if (!flags.IsReturn() && flags.IsAttack()) u->attackController->UpdateFrame();
}

void AttackPlayerAction::EndAction(StateControllerFsm*) {
    AbsPlayerController* u = playerController;
    if (!u) return;
    if (u->attackController) u->attackController->TurnOffShoot();
    // The die state leaves through AttackDecision, which reads this flag; left set, it would send
    // a dead unit straight back to attacking.
    u->statePlayerParameter->SetIsAttack(false);
    // DiePlayerAction::EndAction switches this box on again.
    if (u->boxLazer && u->boxLazer->enabled()) u->boxLazer->SetEnabled(false);
    if (u->aniController) u->aniController->PlayAnim("Idle", true, false);
}

}  // namespace Tolvane::FSM::Player
