#include "game/data/ProductionActions.h"

#include "game/data/PlayerAction.h"
#include "game/data/ProductData.h"
#include "game/data/QuestData.h"
#include "game/data/UserProfile.h"

ActionResult ProductionActions::DispatchNovice(UserProfile& p, FunctionRef<bool()> place,
                                               FunctionRef<void()> tierUp) {
    return PlayerAction::Run("novice drop", [&] {
        // Only a placed unit counts as a drop; a refused one wrote nothing.
        if (!place()) return false;
        if (p.Production) {
            ++p.Production->NoviceProductedForExpert;
            ++p.Production->CurrentTierNoviceReceived;
            p.Production->Save(false);
        }
        tierUp();
        if (p.QuestData) p.QuestData->DoQuestAction(QUEST_ACTION::DISPATCH_NOVICE, 1, true);
        return true;
    });
}
