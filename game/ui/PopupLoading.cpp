/*
 * Puts up a screen-wide wait layer: Show gets the panel, registers it with GUIManager through
 * SetPopupLoading and, if asked, schedules its closing.
 */
#include "game/ui/PopupLoading.h"

#include "engine/ui/Builder.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"

PopupLoading* PopupLoading::Show(int seconds) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupLoading>(UI_PANEL::PopupLoading) : nullptr;
    if (!popup) return nullptr;
    gui->SetPopupLoading(popup);
    // Zero and negative values set no timer, so the overlay then depends on somebody else closing
    // it.
    if (seconds > 0) popup->ScheduleClose(static_cast<float>(seconds));
    return popup;
}

void PopupLoading::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this, false);
    // Swallows every tap while it shows.
    b.Image("Blocker").Stretch().Color(0x00000080);
    b.Text("Label")
        .Size(600, 80)
        .FontSize(40)
        .Align(engine::ui::Center)
        .Label(Localization::Get(KEY_LOCALIZATION::Loading));
}
