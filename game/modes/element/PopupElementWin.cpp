/*
 * Opens the won fight's result with the rewards already paid, and on closing shows them before it
 * raises OnElementReloadUI.
 */
#include "game/modes/element/PopupElementWin.h"

#include "game/core/EventGlobalManager.h"
#include "game/features/PopupShowReward.h"
#include "game/ui/GUIManager.h"

PopupElementWin* PopupElementWin::Show(float time, const RewardList& paid) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupElementWin>(UI_PANEL::PopupElementWin) : nullptr;
    // An open popup keeps its own rewards and time.
    if (popup && !popup->IsOpen()) {
        popup->paid = paid;
        popup->OnAppear(time);
    }
    return popup;
}

void PopupElementWin::Close() {
    if (!CloseOnce()) return;
    // Paid when the fight was won; shown now.
    if (!paid.Empty()) PopupShowReward::Show(paid, "", 5.0f);
    // Emptied so that a later closing cannot show these rewards again.
    paid = RewardList{};
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnElementReloadUI.Raise();
}
