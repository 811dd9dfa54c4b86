/*
 * Switches one check-in tab between hidden, closed and open. Initialize wires the button and
 * leaves the tab closed, then Show and Hide keep the highlight, the panel and isShowing in step.
 */
#include "game/features/CheckInMenu.h"

#include "engine/objects/GameObject.h"
#include "game/features/CheckInMenuButton.h"
#include "game/features/CheckInPanel.h"

bool CheckInMenu::ShouldBeShown() const {
    return MenuButton && MenuButton->CanBeSelected();
}

void CheckInMenu::SetActive(bool active) {
    if (active)
        Initialize();
    else
        Disable();
}

void CheckInMenu::Disable() {
    if (MenuButton) MenuButton->gameObject()->SetActive(false);
    if (Panel) Panel->gameObject()->SetActive(false);
}

void CheckInMenu::Initialize() {
    if (!MenuButton) return;
    if (MenuButton->NotifyIcon) MenuButton->NotifyIcon->SetActive(Panel && Panel->HasUnclaimedReward());
    // The handler captures this, so the menu must outlive the button's listeners.
    MenuButton->AddListener([this] { Show(); });
    MenuButton->gameObject()->SetActive(true);
    MenuButton->Dismiss();
    if (Panel) Panel->gameObject()->SetActive(false);
}

void CheckInMenu::Show() {
    // Tapping the open tab again does nothing, so OnAppear runs once per opening.
    if (isShowing) return;
    if (MenuButton) MenuButton->Initialize();
    if (Panel) Panel->OnAppear();
    isShowing = true;
}

void CheckInMenu::Hide() {
    if (!isShowing) return;
    if (MenuButton) MenuButton->Dismiss();
    if (Panel) Panel->OnDisappear();
    isShowing = false;
}
