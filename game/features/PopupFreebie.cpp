/*
 * Shows the configured free rewards as a row of items, each marked claimed, claimable or
 * unclaimable from the profile's FreebieIndex. Build makes the first item, which is also the
 * template; OnAppear puts it in activeItems, and SetUpItems then fills one item per reward, with
 * GetItem cloning the first as needed. Once activeItems is filled, reopening does not redraw it:
 * that takes a call to SetUpItem or SetUpItems, or the new-day event.
 */
#include "game/features/PopupFreebie.h"

#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Application.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/SubsystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/TypeName.h"
#include "game/data/OtherData.h"
#include "game/data/Reward.h"
#include "game/data/UserProfile.h"
#include "game/features/FreebieItem.h"
#include "game/features/PopupFrame.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UILocalize.h"

namespace {
// Null when there is no config; the callers take that as having no rows.
const SubsystemConfig* Subsystem() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->SubsystemCfg.get() : nullptr;
}
}  // namespace

PopupFreebie* PopupFreebie::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupFreebie>(UI_PANEL::PopupFreebie) : nullptr;
    if (popup) popup->OnAppear(0.0f);
    return popup;
}

// Taking the shorter list keeps SetUpItem's index valid in both: 7 names and 5 quantities give 5
// rows.
int PopupFreebie::RowCount() {
    const SubsystemConfig* sub = Subsystem();
    return sub ? static_cast<int>(
                     std::min(sub->FreebieRewardCodeName.size(), sub->FreebieRewardQuantity.size()))
               : 0;
}

void PopupFreebie::Build(engine::ui::Builder& b) {
    FreebieItem::RegisterTemplate();
    // Local, since the title is needed just once, below, to attach its localized text.
    engine::Ref<engine::ui::Text> title;
    PopupFrame::Build(b, *this, 1500, 640, &title, &CloseButton, &CloseBG, [&] {
        b.Node("Items", &ItemContainer).Size(1440, FreebieItem::kHeight).Pos(0, -40).Row(24);
        b.Children([&] {
            engine::GameObject* first = nullptr;
            b.Instance(FreebieItem::kTemplate, &first);
            freebieItem = first ? first->GetComponent<FreebieItem>() : nullptr;
        });
    });
    if (title) title->gameObject()->AddComponent<UILocalize>()->SetKey(std::string("Freebie"));
}

void PopupFreebie::OnAppear(float dismissTimer) {
    UIPanel::OnAppear(dismissTimer);
    // The base call has already run here, so Close acts on a panel that has appeared.
    if (RowCount() == 0) {
        Close();
        engine::LogError(std::string(TypeName<PopupFreebie>()) +
                         " was requested but there is nothing to show. Check config!");
        return;
    }
    if (!activeItems.empty()) return;
    // The first item already stands in the container, so it takes index 0 and cloning starts at
    // index 1.
    activeItems = {freebieItem};
    SetUpItems();
}

void PopupFreebie::SetUpItems() {
    for (int i = 0; i < RowCount(); ++i) SetUpItem(i);
}

// With FreebieIndex 2, items 0 and 1 are CLAIMED, item 2 is CLAIMABLE and the rest are
// UNCLAIMABLE. Without a profile the count is 0, so item 0 is the claimable one.
CLAIM_STATE PopupFreebie::GetClaimStateByIndex(int index) const {
    const UserProfile* profile = UserProfile::Peek();
    const int claimed = profile && profile->Other ? profile->Other->FreebieIndex : 0;
    if (index < claimed) return CLAIM_STATE::CLAIMED;
    return index == claimed ? CLAIM_STATE::CLAIMABLE : CLAIM_STATE::UNCLAIMABLE;
}

// A new item goes to the end of activeItems, so missing items must be asked for in rising order,
// as SetUpItems does. Negative indexes are stopped earlier, in SetUpItem.
FreebieItem* PopupFreebie::GetItem(int index) {
    if (index < static_cast<int>(activeItems.size()))
        return activeItems[static_cast<std::size_t>(index)].get();
    if (!freebieItem || !ItemContainer) return nullptr;
    auto* row = engine::Object::Instantiate(freebieItem.get(), ItemContainer.get());
    if (row) activeItems.emplace_back(row);
    return row;
}

void PopupFreebie::SetUpItem(int index) {
    const SubsystemConfig* sub = Subsystem();
    if (!sub || index < 0 || index >= RowCount()) return;
    FreebieItem* row = GetItem(index);
    if (!row) return;
    const auto i = static_cast<std::size_t>(index);
    row->Init(Reward(sub->FreebieRewardCodeName[i], sub->FreebieRewardQuantity[i]),
              GetClaimStateByIndex(index), this, index);
}

void PopupFreebie::RedrawAfterReset() {
    engine::Ref<PopupFreebie> self(this);
    // Deferred because this listener may run before the reset has changed the profile. The Ref
    // covers a popup destroyed in the meantime, and the empty check covers one whose items were
    // never set up.
    engine::Application::CallLater([self] {
        if (self && !self->activeItems.empty()) self->SetUpItems();
    });
}

void PopupFreebie::RegisterEvent() {
    for (engine::ui::Button* button : {CloseButton.get(), CloseBG.get()})
        if (button) button->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnResetNewDay.AddListener(this, &PopupFreebie::RedrawAfterReset);
}

void PopupFreebie::UnregisterEvent() {
    for (engine::ui::Button* button : {CloseButton.get(), CloseBG.get()})
        if (button) button->onClick.RemoveAllListeners();
    // The hub is shared, so just this popup's listener is removed, unlike on the buttons.
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnResetNewDay.RemoveListener(this, &PopupFreebie::RedrawAfterReset);
}
