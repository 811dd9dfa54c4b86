/*
 * Offers two ways to shorten a running mission, a watched ad or gems, both carried out by
 * MissionActions on a copy of the mission. A success from either reloads the mission screen and
 * closes this popup if it still shows that mission.
 */
#include "game/features/PopupMissionReduceTime.h"

#include "engine/platform/NumberFormat.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/data/MissionActions.h"
#include "game/data/MissionData.h"
#include "game/data/UserProfile.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupBuyConfirm.h"
#include "game/ui/PopupWarning.h"

namespace {

// The open popup still showing that mission, to close after the change.
void CloseFor(const MissionActive& seen) {
    GUIManager* gui = GUIManager::Peek();
    auto* popup = gui ? dynamic_cast<PopupMissionReduceTime*>(gui->GetPanel(UI_PANEL::PopupMissionReduceTime))
                      : nullptr;
    // Compared by content: if an ad was started for one mission and the popup shows another by
    // then, it stays open.
    if (popup && popup->IsOpen() && popup->data == seen) popup->Close();
}

void Changed(const MissionActive& seen) {
    if (auto* hub = EventGlobalManager::Instance()) hub->ReloadUIPanel.Raise(UI_PANEL::MissionScreen);
    CloseFor(seen);
}

}  // namespace

PopupMissionReduceTime* PopupMissionReduceTime::Show(const MissionActive& data, int index) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupMissionReduceTime>(UI_PANEL::PopupMissionReduceTime) : nullptr;
    if (popup) popup->OnAppear(data, index);
    return popup;
}

void PopupMissionReduceTime::OnAppear(const MissionActive& mission, int position) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    data = mission;
    index = position;
    hasData = true;
    // Comes last, since EndTime and HasData read the fields set above.
    UpdateTime();
}

void PopupMissionReduceTime::OnClickBoost() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    UserProfile* user = UserProfile::Peek();
    if (!user || !user->Mission) return;
    // Checked before the video so that none is watched without a use left. ReduceByAd can still
    // answer NoAdsLeft afterwards, which is why the callback warns too.
    if (user->Mission->countWatchAds <= 0) {
        PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::NotEnoughtAdsMission), 2.0f);
        return;
    }
    // The video ends later: the mission is found again by the copy taken now.
    Context::ShowVideoAds("MISSION_REDUCE_TIME", [seen = data] {
        // Fetched again, as the profile seen before the video may no longer be there.
        UserProfile* u = UserProfile::Peek();
        if (!u) return;
        const TimedResult r = MissionActions::ReduceByAd(*u, seen);
        if (r.outcome == TimedOutcome::NoAdsLeft)
            PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::NotEnoughtAdsMission), 2.0f);
        if (r.Ok()) Changed(seen);
    });
}

void PopupMissionReduceTime::OnClickCompleteNow() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    // Only asks; the gems are spent in OnCompleteNow once the player agrees.
    PopupBuyConfirm::Show(
        Localization::Get(KEY_LOCALIZATION::Mission), Localization::Get(KEY_LOCALIZATION::CompleteNow),
        Localization::Get(KEY_LOCALIZATION::Ok), Reward("GEM", price), [this] { OnCompleteNow(); });
}

void PopupMissionReduceTime::OnCompleteNow() {
    UserProfile* user = UserProfile::Peek();
    if (!user) return;
    // A separate copy, so the mission stays known while Changed closes this popup.
    const MissionActive seen = data;
    const TimedResult r = MissionActions::FinishNow(*user, seen, price);
    if (r.outcome == TimedOutcome::NotEnoughCurrency) {
        AudioAssistant::Shot(TYPE_SOUND::NOT_ENOUGH_CURENCY);
        PopupWarning::Show(
            StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::EnoughCurrency), {"GEM"}), 2.0f);
        // The popup stays open, leaving the ad as a choice.
        return;
    }
    if (r.Ok()) Changed(seen);
}
