/*
 * Shows a short message on a dark strip that does not block taps. Show asks the panel manager for
 * a panel, and OnAppear starts the base panel's appearance with the duration, then writes the text
 * into the label that Build stored in MessageText.
 */
#include "game/ui/PopupWarning.h"

#include "engine/ui/Builder.h"
#include "engine/ui/Image.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UILabel.h"

PopupWarning* PopupWarning::Show(const std::string& message, float duration) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupWarning>(UI_PANEL::PopupWarning) : nullptr;
    // Without a panel manager or a new panel nothing is shown and the caller gets null.
    if (popup) popup->OnAppear(message, duration);
    return popup;
}

void PopupWarning::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FADE_ALPHA;
    animInTime = 0.25f;
    // The warning lets taps through to what lies below it.
    b.Image("Background").Size(1000, 180).Color(0x000000CC).RaycastTarget(false).Children([&] {
        b.Text("Message")
            .Stretch(24)
            .FontSize(36)
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .AddTo<UILabel>(&MessageText);
    });
}

void PopupWarning::OnAppear(const std::string& message, float duration) {
    UIPanel::OnAppear(duration);
    if (MessageText) MessageText->SetText(message);
}
