/*
 * Points the function slots of UserDataLinks at the UI, so that a call made by the player model
 * ends in a popup, a sound, a notification or a navigation. Connect fills them in one go and also
 * registers the rewarded-video links. The lambdas capture nothing, so a second Connect just sets
 * the same behaviour again.
 */
#include "game/ui/ProfileNotices.h"

#include <string>
#include <utility>
#include <vector>

#include "game/core/StringExtensions.h"
#include "game/data/Reward.h"
#include "game/data/UserDataLinks.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/BottomNotification.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupBuyConfirm.h"
#include "game/ui/PopupConfirm.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/Shortcut.h"
#include "game/ui/TopNotification.h"
#include "game/ui/TutorialHelper.h"

namespace {

std::string Fill(const std::string& format, const std::vector<std::string>& args) {
    // With no arguments the format is returned as it is, without passing through FillFormat. Two
    // arguments are the upper limit: a longer list fills in just its first two.
    switch (args.size()) {
        case 0:
            return format;
        case 1:
            return StringExtensions::FillFormat(format, {args[0]});
        default:
            return StringExtensions::FillFormat(format, {args[0], args[1]});
    }
}

}  // namespace

void ProfileNotices::Connect() {
    RewardedVideo::Register();
    UserDataLinks::PlaySound = [](const std::string& sound) {
        TYPE_SOUND cue = StringExtensions::ToEnum<TYPE_SOUND>(sound);
        // A sound name that converts to NONE is silently skipped.
        if (cue != TYPE_SOUND::NONE) AudioAssistant::Shot(cue);
    };
    UserDataLinks::ShowWarning = [](const std::string& key, float seconds) {
        PopupWarning::Show(Localization::Get(key), seconds);
    };
    UserDataLinks::ConfirmSpend = [](const std::string& titleKey, const std::string& contentKey,
                                     const std::vector<std::string>& contentArgs,
                                     const std::string& buttonKey, const Reward& cost,
                                     std::function<void()> ok) {
        // Titles, content and button arrive as keys and are localized here; the arguments go into
        // the content after its translation, so each language can place them itself.
        PopupBuyConfirm::Show(Localization::Get(titleKey), Fill(Localization::Get(contentKey), contentArgs),
                              Localization::Get(buttonKey), cost, std::move(ok));
    };

    UserDataLinks::Localize = [](std::string_view key) { return Localization::Get(key); };
    UserDataLinks::IsTutorialDone = [](Tutorial t) { return TutorialHelper::IsDone(t); };
    UserDataLinks::DismissTutorial = [] { TutorialHelper::DismissTutorial(); };
    UserDataLinks::ShowTopNotification = [](const std::string& text, std::function<void()> action) {
        TopNotification::Show(text, std::move(action));
    };
    UserDataLinks::ShowBottomNotification = [](const std::string& text, std::function<void()> action) {
        BottomNotification::Show(text, std::move(action));
    };
    UserDataLinks::GoTo = [](ShortcutType type) { Shortcut::GoTo(type); };
    UserDataLinks::ShowLoadingPopup = [](int seconds) { PopupLoading::Show(seconds); };
    UserDataLinks::QueuePopup = [](std::function<void()> opener) {
        // Without a panel manager the opener is dropped, not kept for later.
        if (GUIManager* gui = GUIManager::Peek()) gui->AddPopupQueue(std::move(opener));
    };
    UserDataLinks::CloseLoadingPopup = [] {
        // The overlay may not exist or may already be closed, so a close request with nothing open
        // does nothing.
        if (GUIManager* gui = GUIManager::Peek(); gui && gui->popupLoading() && gui->popupLoading()->IsOpen())
            gui->popupLoading()->Close();
    };
    UserDataLinks::ShowConfirm = [](const std::string& title, const std::string& content,
                                    std::function<void()> action) {
        // The popup receives the action twice, as its action and as its last callback. The copy
        // has to be made before std::move(action) takes the original.
        std::function<void()> close = action;
        PopupConfirm::Show(title, content, "", std::move(action), false, "", std::move(close));
    };
}
