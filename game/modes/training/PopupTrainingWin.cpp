/*
 * Opens the won-duel popup through the GUI manager; Show returns null when there is no manager or
 * panel.
 */
#include "game/modes/training/PopupTrainingWin.h"

#include "game/ui/GUIManager.h"

PopupTrainingWin* PopupTrainingWin::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupTrainingWin>(UI_PANEL::PopupTrainingWin) : nullptr;
    if (popup) popup->OnAppear();
    return popup;
}
