/*
 * Gives the quest popups a shared frame and their opening steps: OnAppear opens the panel and then
 * calls the subclass's Init to fill it.
 */
#include "game/features/QuestPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/features/PopupFrame.h"
#include "game/features/QuestItem.h"
#include "game/ui/Localization.h"

void QuestPopup::BuildFrame(engine::ui::Builder& b, int titleKey, const std::function<void()>& body) {
    // Registered before body runs, so body can already place quest rows.
    QuestItem::RegisterTemplate();
    PopupFrame::Build(b, *this, 1300, 1000, &title, &CloseButton, &BGClose, body);
    if (title) title->SetText(Localization::Get(static_cast<KEY_LOCALIZATION>(titleKey)));
}

void QuestPopup::OnAppear(float) {
    if (isInited) return;
    // The caller's timer is ignored and the base always gets 0.
    UIPanel::OnAppear(0.0f);
    Init();
}

void QuestPopup::RegisterEvent() {
    PopupFrame::BindClose(*this, {CloseButton.get(), BGClose.get()});
}

void QuestPopup::UnregisterEvent() {
    PopupFrame::UnbindClose({CloseButton.get(), BGClose.get()});
}
