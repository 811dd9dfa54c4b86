#include "game/data/ServerDataOutcome.h"

#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/UserProfile.h"
#include "game/ui/KEY_LOCALIZATION.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupConfirm.h"
#include "game/ui/TutorialHelper.h"

void ServerDataOutcome::Show(const ServerDataResult& result) {
    if (!result.applied) {
        if (auto* hub = EventGlobalManager::Instance()) hub->OnActiveTapToStart.Raise(true);
        return;
    }
    UserProfile* user = UserProfile::Peek();
    if (user && user->Loaded) {
        TutorialHelper::DismissTutorial();
        auto quit = [] { engine::Application::Quit(); };
        PopupConfirm::Show(Localization::Get(KEY_LOCALIZATION::QuitTit),
                           Localization::Get(KEY_LOCALIZATION::SyncServerDes), "", quit, false, "", quit);
        engine::Time::SetTimeScale(0);
        return;
    }
    if (UserProfile* profile = UserProfile::Instance()) profile->EnableTabToStart();
}
