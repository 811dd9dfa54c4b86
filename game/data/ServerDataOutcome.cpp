/*
 * Picks the player's next step from the result and from whether a loaded profile exists: a
 * tap-to-start event, a dialog over a frozen game, or the profile's own tap-to-start call.
 */
#include "game/data/ServerDataOutcome.h"

#include "engine/time/Time.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"

void ServerDataOutcome::Show(const ServerDataResult& result) {
    if (!result.applied) {
        if (auto* hub = EventGlobalManager::Instance()) hub->OnActiveTapToStart.Raise(true);
        return;
    }
    UserProfile* user = UserProfile::Peek();
    if (user && user->Loaded) {
        // Both callbacks may be unset, so they are tested first; the time scale drops to zero even
        // then.
        if (UserDataLinks::DismissTutorial) UserDataLinks::DismissTutorial();
        if (UserDataLinks::ShowConfirm)
            UserDataLinks::ShowConfirm(UserDataLinks::Text(EnumName(KEY_LOCALIZATION::QuitTit)),
                                       UserDataLinks::Text(EnumName(KEY_LOCALIZATION::SyncServerDes)),
                                       &Context::ExitGame);
        engine::Time::SetTimeScale(0);
        return;
    }
    if (UserProfile* profile = UserProfile::Instance()) profile->EnableTabToStart();
}
