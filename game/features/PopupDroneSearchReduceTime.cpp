/*
 * Shortens a drone's wait through a watched video or a gem payment. Both buttons end in a
 * DroneSearchActions call on a copy of the drone, and an Ok result goes to Changed, which asks the
 * drone search screen to reload and closes the popup. The drone must arrive through OnAppear
 * first, because the buttons act on the stored data.
 */
#include "game/features/PopupDroneSearchReduceTime.h"

#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/data/DroneSearchActions.h"
#include "game/data/DroneSearchData.h"
#include "game/data/UserProfile.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupBuyConfirm.h"
#include "game/ui/PopupWarning.h"

namespace {

void Changed(const DroneData& seen) {
    if (auto* hub = EventGlobalManager::Instance()) hub->ReloadUIPanel.Raise(UI_PANEL::DroneSearchScreen);
    GUIManager* gui = GUIManager::Peek();
    auto* popup =
        gui ? dynamic_cast<PopupDroneSearchReduceTime*>(gui->GetPanel(UI_PANEL::PopupDroneSearchReduceTime))
            : nullptr;
    // The popup may have been closed, or opened for another drone, while a video ran. It is closed
    // here only if it still shows the drone that was changed.
    if (popup && popup->IsOpen() && popup->data == seen) popup->Close();
}

}  // namespace

PopupDroneSearchReduceTime* PopupDroneSearchReduceTime::Show(const DroneData& data, int position) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup =
        gui ? gui->NewPanel<PopupDroneSearchReduceTime>(UI_PANEL::PopupDroneSearchReduceTime) : nullptr;
    if (popup) popup->OnAppear(data, position);
    return popup;
}

void PopupDroneSearchReduceTime::OnAppear(const DroneData& drone, int position) {
    // While isInited is set, a second call changes nothing and the popup keeps its drone.
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    data = drone;
    slot = position;
    // HasData and EndTime answer from these fields, so they are filled before UpdateTime runs.
    hasData = true;
    UpdateTime();
}

void PopupDroneSearchReduceTime::OnClickBoost() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    UserProfile* user = UserProfile::Peek();
    if (!user || !user->DroneSearch) return;
    // Checked before the video so that nobody watches one for nothing. ReduceByAd can still answer
    // NoAdsLeft afterwards.
    if (user->DroneSearch->countWatchAds <= 0) {
        PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::NotEnoughtAdsDrone), 2.0f);
        return;
    }
    // The video ends later: the drone is found again by the copy taken now.
    Context::ShowVideoAds("DRONE_REDUCE_TIME", [seen = data] {
        // The profile is looked up afresh and the popup is not captured, so the callback does not
        // depend on either pointer from the time of the click.
        UserProfile* u = UserProfile::Peek();
        if (!u) return;
        const TimedResult r = DroneSearchActions::ReduceByAd(*u, seen);
        if (r.outcome == TimedOutcome::NoAdsLeft)
            PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::NotEnoughtAdsDrone), 2.0f);
        if (r.Ok()) Changed(seen);
    });
}

void PopupDroneSearchReduceTime::OnClickCompleteNow() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    // The confirm box shows the same price field that OnCompleteNow later passes to FinishNow.
    PopupBuyConfirm::Show(
        Localization::Get(KEY_LOCALIZATION::Drone), Localization::Get(KEY_LOCALIZATION::CompleteNow),
        Localization::Get(KEY_LOCALIZATION::Ok), Reward("GEM", price), [this] { OnCompleteNow(); });
}

void PopupDroneSearchReduceTime::OnCompleteNow() {
    UserProfile* user = UserProfile::Peek();
    if (!user) return;
    const DroneData seen = data;
    const TimedResult r = DroneSearchActions::FinishNow(*user, seen, price);
    // The popup stays open here, which leaves the ad as a choice.
    if (r.outcome == TimedOutcome::NotEnoughCurrency) {
        AudioAssistant::Shot(TYPE_SOUND::NOT_ENOUGH_CURENCY);
        PopupWarning::Show(
            StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::EnoughCurrency), {"GEM"}), 2.0f);
        return;
    }
    if (r.Ok()) Changed(seen);
}
