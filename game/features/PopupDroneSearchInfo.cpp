/*
 * Presents one drone kind and starts a search with it. Show hands the config row to OnAppear,
 * which keeps a copy in config and fills the texts and the animation from its code name. The two
 * action buttons work from that copy: one opens the chance list, the other starts the search,
 * shows its rewards and closes the popup.
 */
#include "game/features/PopupDroneSearchInfo.h"

#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/DroneSearchActions.h"
#include "game/data/DroneSearchData.h"
#include "game/data/UserProfile.h"
#include "game/features/DroneAnim.h"
#include "game/features/PopupDroneSearchChance.h"
#include "game/features/PopupDroneSearchReward.h"
#include "game/features/PopupFrame.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/TutObjective.h"
#include "game/ui/TutorialHelper.h"

PopupDroneSearchInfo* PopupDroneSearchInfo::Show(const DroneSearch& row, const std::string&) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupDroneSearchInfo>(UI_PANEL::PopupDroneSearchInfo) : nullptr;
    if (popup) popup->OnAppear(row);
    // Step 7 of the drone tutorial moves on when DRONE1 is opened; any other kind leaves the step
    // waiting.
    if (TutorialHelper::ShowingTut() == Tutorial::DroneTut && TutorialHelper::ShowingStep() == 7 &&
        row.CodeName == DRONE::DRONE1)
        PopupTutorial::NextStep();
    return popup;
}

void PopupDroneSearchInfo::Build(engine::ui::Builder& b) {
    PopupFrame::Build(b, *this, 1000, 680, &txtTitle, &btnClose, &btnClose2, [&] {
        b.Image("Drone").Size(220, 220).Pos(-300, 60).RaycastTarget(false);
        // The animation goes on the image node just made and takes that image as its target, so
        // both lines must directly follow it.
        ske = b.node().AddComponent<DroneAnim>();
        ske->ske = b.Get<engine::ui::Image>();
        b.Text("Name", &txtDroneName)
            .Size(560, 70)
            .Pos(140, 150)
            .FontSize(44)
            .Bold()
            .Align(engine::ui::Left)
            .TextColor(0xFFFFFFFF)
            .RaycastTarget(false);
        b.Text("Info", &txtDroneInfo)
            .Size(560, 200)
            .Pos(140, 20)
            .FontSize(30)
            .Align(engine::ui::TopLeft)
            .TextColor(0xC8D2E6FF)
            .RaycastTarget(false);
        PopupFrame::CaptionButton(b, "ViewChances", &btnViewChances, 300, 100, -200, -230, 0x3F6FD8FF,
                                  static_cast<int>(KEY_LOCALIZATION::DroneChancesLb));
        PopupFrame::CaptionButton(b, "Start", &btnStart, 300, 100, 200, -230, 0x3A8F4BFF,
                                  static_cast<int>(KEY_LOCALIZATION::DroneSearchLb));
        // Tags the Start button for the tutorial, so it has to stay right after the call that
        // builds that button.
        b.With<TutObjective>([](TutObjective& t) { t.Type = TutObj::StartSearchBtn; });
    });
}

void PopupDroneSearchInfo::OnAppear(const DroneSearch& row) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    // Copied because the button handlers run after this call, when the caller's row may no longer
    // exist.
    config = row;
    const std::string code(EnumName(row.CodeName));
    if (txtTitle) txtTitle->SetText(Localization::Get(KEY_LOCALIZATION::Drone));
    if (txtDroneName) txtDroneName->SetText(Localization::Get(code));
    // The code name doubles as the text key: a code of "DRONE1" gives the name under "DRONE1" and
    // the description under "DRONE1_info". The skin uses it too.
    if (txtDroneInfo) txtDroneInfo->SetText(Localization::Get(code + "_info"));
    if (ske) {
        ske->SetSkin(code);
        ske->SetStatus(true);
    }
}

void PopupDroneSearchInfo::RegisterEvent() {
    for (engine::ui::Button* close : {btnClose.get(), btnClose2.get()})
        if (close) close->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    if (btnViewChances) {
        btnViewChances->onClick.RemoveAllListeners();
        btnViewChances->onClick.AddListener(this, &PopupDroneSearchInfo::OnClickViewChances);
    }
    if (btnStart) {
        btnStart->onClick.RemoveAllListeners();
        btnStart->onClick.AddListener(this, &PopupDroneSearchInfo::OnClickStart);
    }
}

// Only the close buttons are cleared here, since RegisterEvent adds to them without clearing; it
// clears the other two itself before adding.
void PopupDroneSearchInfo::UnregisterEvent() {
    for (engine::ui::Button* close : {btnClose.get(), btnClose2.get()})
        if (close) close->onClick.RemoveAllListeners();
}

// Opens the chances for the copied row and leaves this popup open.
void PopupDroneSearchInfo::OnClickViewChances() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    PopupDroneSearchChance::Show(config);
}

void PopupDroneSearchInfo::OnClickStart() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    if (UserProfile* user = UserProfile::Peek()) {
        const TimedResult r = DroneSearchActions::StartSearch(*user, config.CodeName);
        // Full slots give a warning and success leads to the rewards; other outcomes pass without
        // a message.
        if (r.outcome == TimedOutcome::FullSlots)
            PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::DroneFullSlot), 2.0f);
        // The result carries the slot the drone went into, and the rewards are read from there; if
        // no drone is found in it, the reward popup is skipped.
        if (r.Ok())
            if (const DroneData* d = user->DroneSearch->GetDrone(r.slot))
                PopupDroneSearchReward::Show(d->dataReward);
    }
    // Raised whatever the outcome, and the popup closes in every case, even when the slots were
    // full.
    if (auto* hub = EventGlobalManager::Instance()) hub->ReloadUIPanel.Raise(UI_PANEL::DroneSearchScreen);
    Close();
}
