/*
 * Gets the bar from GUIManager and hands it the message; without a manager or a panel it returns
 * nullptr and the message is dropped.
 */
#include "game/ui/TopNotification.h"

#include "game/ui/GUIManager.h"

TopNotification* TopNotification::Show(const std::string& content, std::function<void()> action) {
    GUIManager* gui = GUIManager::Instance();
    auto* bar = gui ? gui->NewPanel<TopNotification>(UI_PANEL::TopNotification) : nullptr;
    if (bar) bar->OnAppear(content, std::move(action));
    return bar;
}
