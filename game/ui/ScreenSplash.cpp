/*
 * Shows the title screen and turns one tap into one login. The screen starts with taps off, and
 * the OnActiveTapToStart event switches them on through OnActive. Login then either goes straight
 * to OnLogin or polls for the player model behind a loading popup, and OnLogin ends the wait and
 * calls LoginHandler.
 */
#include "game/ui/ScreenSplash.h"

#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/UserProfile.h"
#include "game/online/KorvaIO.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupLoading.h"

ScreenSplash* ScreenSplash::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* screen = gui ? gui->NewPanel<ScreenSplash>(UI_PANEL::SplashScreen) : nullptr;
    if (screen) screen->OnAppear(0.0f);
    return screen;
}

void ScreenSplash::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    b.Button("BGInteract", &BGInteract).Stretch().Color(0x14213DFF).Children([&] {
        b.Text("Title")
            .Size(1400, 220)
            .Pos(0, 160)
            .Label("Merge Squad")
            .FontSize(120)
            .Bold()
            .TextColor(0xFCA311FF)
            .Align(engine::ui::Center)
            .RaycastTarget(false);
        b.Text("txtTabToStart", &txtTabToStart)
            .Size(1200, 100)
            .Pos(0, -300)
            .FontSize(48)
            .TextColor(0xE5E5E5FF)
            .Align(engine::ui::Center)
            .RaycastTarget(false);
    });
}

void ScreenSplash::OnEnable() {
    UIPanel::OnEnable();
    // Each time the screen is enabled it starts over: a new login is allowed and taps stay off
    // until the event arrives.
    clicked = false;
    OnActive(false);
}

void ScreenSplash::RegisterEvent() {
    if (BGInteract) BGInteract->onClick.AddListener(this, &ScreenSplash::Login);
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnActiveTapToStart.AddListener(this, &ScreenSplash::OnActive);
}

void ScreenSplash::UnregisterEvent() {
    if (BGInteract) BGInteract->onClick.RemoveAllListeners();
    if (auto* hub = EventGlobalManager::Peek())
        hub->OnActiveTapToStart.RemoveListener(this, &ScreenSplash::OnActive);
}

void ScreenSplash::OnActive(bool active) {
    if (txtTabToStart)
        txtTabToStart->SetText(
            Localization::Get(active ? KEY_LOCALIZATION::TapToStart : KEY_LOCALIZATION::Loading));
    // The button's interactable flag is the only record of whether taps are on; TapEnabled reads
    // it back.
    if (BGInteract) BGInteract->SetInteractable(active);
}

bool ScreenSplash::TapEnabled() const {
    return BGInteract && BGInteract->interactable();
}

void ScreenSplash::Login() {
    const UserProfile* user = UserProfile::Peek();
    // Offline (no backend set up, or none answers) no model is coming: log in at once.
    if (!KorvaIO::IntenetAvaiable() || !KorvaIO::Instance().BackendConnected() || (user && user->Loaded)) {
        OnLogin();
        return;
    }
    // A further tap during the wait restarts it, so the 4 seconds count from the last tap.
    if (corotine) StopRoutine(corotine);
    // CheckLogin is the repeated step and OnLogin the closing one. If the model loads after 2
    // seconds, the next check calls Login, which now finds it loaded and logs in; if it never
    // loads, OnLogin runs at the end all the same.
    corotine = StartRoutine(Context::IECallbackLoop(
        1.0f, 4.0f, [this] { CheckLogin(); }, [this] { OnLogin(); }));
    // A repeated tap keeps the loading popup that is already held.
    if (GUIManager::Peek() && !popupLoading) popupLoading = PopupLoading::Show(0);
}

void ScreenSplash::CheckLogin() {
    const UserProfile* user = UserProfile::Peek();
    if (user && user->Loaded) Login();
}

void ScreenSplash::OnLogin() {
    // Login can be reached from a tap, from a check and from the end of the wait; the flag lets
    // just the first through. It is set before LoginHandler, so a call made from inside the
    // handler returns here too.
    if (clicked) return;
    if (corotine) {
        StopRoutine(corotine);
        corotine = {};
    }
    clicked = true;
    if (LoginHandler) LoginHandler();
    if (popupLoading) {
        popupLoading->Close();
        popupLoading = nullptr;
    }
}
