/*
 * Opens the lost fight's result and raises OnElementReloadUI when it closes; a repeated Close
 * raises nothing, because CloseOnce then returns false.
 */
#include "game/modes/element/PopupElementLose.h"

#include "game/core/EventGlobalManager.h"
#include "game/ui/GUIManager.h"

PopupElementLose* PopupElementLose::Show(float time) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupElementLose>(UI_PANEL::PopupElementLose) : nullptr;
    if (popup) popup->OnAppear(time);
    return popup;
}

void PopupElementLose::Close() {
    if (!CloseOnce()) return;
    if (EventGlobalManager* hub = EventGlobalManager::Peek()) hub->OnElementReloadUI.Raise();
}
