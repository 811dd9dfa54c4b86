/*
 * Shows a timed warning band over the main screen. Show checks that the screen is free, creates
 * the panel and starts its display time, while Build lays out the fading band.
 */
#include "game/ui/PopupBossWarning.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Image.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelLayout.h"

PopupBossWarning* PopupBossWarning::Show() {
    GUIManager* gui = GUIManager::Peek();
    if (!gui || !gui->IsMainScreenFree()) return nullptr;
    // A panel that exists but is inactive does not block a new warning; only a visible one does.
    if (UIPanel* open = gui->GetPanel(UI_PANEL::PopupBossWarning);
        open && open->gameObject()->activeInHierarchy())
        return nullptr;
    auto* popup = gui->NewPanel<PopupBossWarning>(UI_PANEL::PopupBossWarning);
    // The panel may be null when it could not be created, and the caller then gets null as well.
    if (popup) popup->OnAppear(kShowSeconds);
    return popup;
}

void PopupBossWarning::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FADE_ALPHA;
    animInTime = 0.25f;
    // A band across the screen that lets taps through.
    b.Image("Band").Size(1920, 200).Color(0x99000099).RaycastTarget(false).Children([&] {
        b.Text("Warning").Stretch(24).FontSize(72).Align(engine::ui::Center).RaycastTarget(false);
    });
}
