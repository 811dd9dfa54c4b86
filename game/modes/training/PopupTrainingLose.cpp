/*
 * Opens the lost-duel popup through the GUI manager; Show returns null when there is no manager or
 * panel.
 */
#include "game/modes/training/PopupTrainingLose.h"

#include "game/ui/GUIManager.h"

PopupTrainingLose* PopupTrainingLose::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupTrainingLose>(UI_PANEL::PopupTrainingLose) : nullptr;
    if (popup) popup->OnAppear();
    return popup;
}
