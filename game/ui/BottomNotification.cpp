/*
 * Opens the bar through the GUI manager and hands it the message; with no manager or panel the
 * result is null.
 */
#include "game/ui/BottomNotification.h"

#include "game/ui/GUIManager.h"

BottomNotification* BottomNotification::Show(const std::string& content, std::function<void()> action) {
    GUIManager* gui = GUIManager::Instance();
    auto* bar = gui ? gui->NewPanel<BottomNotification>(UI_PANEL::BottomNotification) : nullptr;
    if (bar) bar->OnAppear(content, std::move(action));
    return bar;
}
