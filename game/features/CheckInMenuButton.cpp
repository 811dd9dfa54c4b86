/*
 * Builds a check-in tab and switches its highlight. Initialize and Dismiss touch only ActiveFX;
 * the badge and the click handlers are left to the tab's owner.
 */
#include "game/features/CheckInMenuButton.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void CheckInMenuButton::Build(engine::ui::Builder& b, CheckInMenuButton& button) {
    b.Size(360, 100);
    b.Children([&] {
        b.Button("Button", &button.Button).Stretch().Color(0x34425EFF);
        b.Image("Active").Stretch(-4).Color(0xF6B23680).RaycastTarget(false);
        // The builder's node is the widget made last, so this line must stay right after its
        // image.
        button.ActiveFX = &b.node();
        b.Text("Title", &button.MenuTitleText)
            .Stretch(6)
            .FontSize(30)
            .Bold()
            .Align(engine::ui::Center)
            .RaycastTarget(false);
        b.Image("Notify").Size(30, 30).Pos(160, 34).Sprite("NOTIFY_Claimable").RaycastTarget(false);
        button.NotifyIcon = &b.node();
    });
}

void CheckInMenuButton::OnEnable() {
    // Read from the subclass at each enable, so a changed title appears when the tab is next
    // enabled.
    if (MenuTitleText) MenuTitleText->SetText(Title());
}

void CheckInMenuButton::Initialize() {
    if (ActiveFX) ActiveFX->SetActive(true);
}

void CheckInMenuButton::Dismiss() {
    if (ActiveFX) ActiveFX->SetActive(false);
}

void CheckInMenuButton::AddListener(std::function<void()> fn) {
    // Handlers add up; use RemoveAllListeners first to replace one.
    if (Button) Button->onClick.AddListener(std::move(fn));
}

void CheckInMenuButton::RemoveAllListeners() {
    if (Button) Button->onClick.RemoveAllListeners();
}
