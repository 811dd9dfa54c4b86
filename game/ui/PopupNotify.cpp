/*
 * Shows a one-button notice and ties its confirm action to the panel's disappearance instead of to
 * the button. OnAppear stores the action, both buttons merely call Close, and OnDisappear takes
 * the action out and runs it.
 */
#include "game/ui/PopupNotify.h"

#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelLayout.h"

// With empty content the returned panel has already been taken down and its action has run.
PopupNotify* PopupNotify::Show(const std::string& content, std::function<void()> confirmAction,
                               const std::string& customButtonText) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupNotify>(UI_PANEL::PopupNotify) : nullptr;
    if (popup) popup->OnAppear(content, std::move(confirmAction), customButtonText);
    return popup;
}

void PopupNotify::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    b.Button("Background", &BGInteract).Stretch().Color(0x000000B4);
    b.Image("Box").Size(900, 480).Color(0x23304AFF).Children([&] {
        b.Text("Content", &ContentLb).Size(820, 280).Pos(0, 60).FontSize(36).Align(engine::ui::Center);
        b.Button("Confirm", &ConfirmButton).Size(300, 100).Pos(0, -170).Color(0x27AE60FF);
        ButtonLb = PanelLayout::LabelOf(b, "OK");
    });
}

void PopupNotify::OnAppear(const std::string& content, std::function<void()> confirmAction,
                           const std::string& customButtonText) {
    // Stored before the content test, because OnDisappear needs it on both paths.
    onConfirmAction = std::move(confirmAction);
    // This path leaves before UIPanel::OnAppear, so the takedown is done by hand, and the direct
    // OnDisappear call is what runs the action.
    if (content.empty()) {
        // Nothing to say: taken down at once; the confirm action still runs.
        Hide();
        if (GUIManager* gui = GUIManager::Peek()) gui->Dismiss(this);
        OnDisappear();
        return;
    }
    UIPanel::OnAppear(0.0f);
    if (ContentLb) ContentLb->SetText(content);
    if (ButtonLb && !customButtonText.empty()) ButtonLb->SetText(customButtonText);
}

void PopupNotify::OnDisappear() {
    UIPanel::OnDisappear();
    // Taken first, so the action runs once even when closing is asked twice.
    std::function<void()> action = std::move(onConfirmAction);
    // A moved-from std::function has an unspecified state; setting it to null makes a second call
    // find nothing.
    onConfirmAction = nullptr;
    // Runs last, so an action that shows this notice again can store a new action without it being
    // cleared here.
    if (action) action();
}

void PopupNotify::RegisterEvent() {
    // A tap on the backdrop counts as confirming too, since both buttons end in OnDisappear.
    if (BGInteract) BGInteract->onClick.AddListener(this, &UIPanel::Close);
    if (ConfirmButton) ConfirmButton->onClick.AddListener(this, &UIPanel::Close);
}

void PopupNotify::UnregisterEvent() {
    if (BGInteract) BGInteract->onClick.RemoveAllListeners();
    if (ConfirmButton) ConfirmButton->onClick.RemoveAllListeners();
}
