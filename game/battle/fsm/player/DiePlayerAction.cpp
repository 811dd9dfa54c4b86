/*
 * Covers a unit's time in the die state: it announces the death, fades the view and waits for
 * OnSpawnLevel. That event sets the attack flag through UpdateLevel, which opens the way back to
 * attacking, and EndAction then undoes the rest.
 */
#include "game/battle/fsm/player/DiePlayerAction.h"

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/tween/Tweens.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/InterfacePlayerController.h"
#include "game/battle/StateParameterPlayer.h"
#include "game/core/EventGlobalManager.h"

namespace Tolvane::FSM::Player {

void DiePlayerAction::StartAction(StateControllerFsm*) {
    EventGlobalManager* hub = EventGlobalManager::Instance();
    // Listening starts before OnPlayerDie is raised, so a stage spawned in answer to that event is
    // not missed.
    if (hub) hub->OnSpawnLevel.AddListener(this, &DiePlayerAction::UpdateLevel);
    if (hub && playerController) hub->OnPlayerDie.Raise(playerController);
    FadeTo(0.0f, 0.5f);
}

void DiePlayerAction::EndAction(StateControllerFsm*) {
    if (EventGlobalManager* hub = EventGlobalManager::Peek())
        hub->OnSpawnLevel.RemoveListener(this, &DiePlayerAction::UpdateLevel);
    // Starts from 0.5, the value the fade in StartAction ends on, and carries on to 1.
    FadeTo(0.5f, 1.0f);
    // AttackPlayerAction::EndAction switched this box off.
    if (playerController && playerController->boxLazer && !playerController->boxLazer->enabled())
        playerController->boxLazer->SetEnabled(true);
}

void DiePlayerAction::UpdateLevel() {
    if (!playerController) return;
    playerController->statePlayerParameter->SetIsAttack(true);
    playerController->statePlayerParameter->SetIsDie(false);
}

void DiePlayerAction::FadeTo(float from, float to) {
    InterfacePlayerController* view = playerController ? playerController->interfaceController : nullptr;
    if (!view) return;
    // A newer fade replaces one still running, so they never fight.
    if (fade_.IsActive()) fade_.Kill();
    fade_ = engine::Tweens::Float(from, to, 0.5f, [view](float v) { view->Fade(v); }).SetTarget(view);
}

}  // namespace Tolvane::FSM::Player
