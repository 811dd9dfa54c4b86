/*
 * Picks one living player unit in a single pass over both lists of the current manager, leaving
 * the ranking to the subclass's Better.
 */
#include "game/battle/find/AbsFindPlayer.h"

#include "game/battle/AbsPlayerController.h"
#include "game/battle/IPlayerManager.h"
#include "game/battle/PlayerManagers.h"

AbsPlayerController* AbsFindPlayer::Find() {
    const IPlayerManager* side = PlayerManagers::Current();
    if (!side) return nullptr;
    AbsPlayerController* choice = nullptr;
    for (const IPlayerManager::PlayerList* list : {&side->GetPlayerNormal(), &side->GetPlayerElite()})
        for (AbsPlayerController* u : *list) {
            if (!u || u->IsDie()) continue;
            // The first living unit is taken unranked, so Better is never called without a choice.
            if (!choice || Better(*u, *choice)) choice = u;
        }
    return choice;
}
