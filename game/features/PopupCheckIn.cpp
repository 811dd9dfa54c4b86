#include "game/features/PopupCheckIn.h"

#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/OtherData.h"
#include "game/data/UserProfile.h"
#include "game/features/DailyCheckInPanel.h"
#include "game/features/PopupCheckInExtended.h"
#include "game/features/PopupFrame.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelInstance.h"

namespace {

bool Extended() {
    const UserProfile* u = UserProfile::Peek();
    return u && u->Other && (u->Other->IsNewbie() || u->Other->IsReturnedUser());
}

// By its id: the panel made from whatever template the id has (T's when none).
template <typename T>
UIPanel* OpenById(UI_PANEL id) {
    GUIManager* gui = GUIManager::Instance();
    if (!gui) return nullptr;
    if (!gui->GetPanel(id) && !gui->GetPrefab(id)) PanelInstance::Register<T>(id);
    UIPanel* popup = gui->NewPanel(id);
    if (popup) popup->OnAppear(0.0f);
    return popup;
}

}  // namespace

UIPanel* PopupCheckIn::Show() {
    if (Extended()) return OpenById<PopupCheckInExtended>(UI_PANEL::PopupCheckInExtended);
    return OpenById<PopupCheckIn>(UI_PANEL::PopupCheckIn);
}

void PopupCheckIn::Build(engine::ui::Builder& b) {
    PopupFrame::Build(b, *this, 1300, 1000, &title, &CloseButton, &BGClose, [&] {
        b.Node("Daily").Stretch().AddTo<DailyCheckInPanel>(&checkInPanel);
        CheckInPanel::BuildGrid(b, *checkInPanel);
    });
    if (title) title->SetText(Localization::Get(KEY_LOCALIZATION::DAILY_CHECK_IN_REWARD_TITLE));
}

void PopupCheckIn::OnAppear(float dismissTimer) {
    // Opened by its id (navigation, the launch's queue): a new or returned
    // player gets the tabbed popup instead.
    if (Extended()) {
        UIPanel::Close(true);  // made by the manager but never opened: leaves its lists at once
        OpenById<PopupCheckInExtended>(UI_PANEL::PopupCheckInExtended);
        return;
    }
    UIPanel::OnAppear(dismissTimer);
    if (checkInPanel) checkInPanel->OnAppear();
}

void PopupCheckIn::OnDisappear() {
    UIPanel::OnDisappear();
    if (checkInPanel) checkInPanel->OnDisappear();
}

void PopupCheckIn::RegisterEvent() {
    PopupFrame::BindClose(*this, {CloseButton.get(), BGClose.get()});
}

void PopupCheckIn::UnregisterEvent() {
    PopupFrame::UnbindClose({CloseButton.get(), BGClose.get()});
}
