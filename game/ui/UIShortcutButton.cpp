/*
 * Draws a button according to whether its feature is open, and navigates on a tap. Buttons with a
 * type enter one list shared by the class; UpdateListShortcut walks it and calls RegisterEvent,
 * which reads the state from FeatureUnlock and hands over to Draw. Draw binds the click to
 * GoShortcut.
 */
#include "game/ui/UIShortcutButton.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/config/ConfigManager.h"
#include "game/config/SubsystemConfig.h"
#include "game/core/StringExtensions.h"
#include "game/ui/FeatureUnlock.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/Shortcut.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

namespace {

using State = UserProfile::FeatureUnlockState;

// Created on first use, so it exists whichever button asks for it first.
std::vector<engine::Ref<UIShortcutButton>>& Buttons() {
    static std::vector<engine::Ref<UIShortcutButton>> list;
    return list;
}

std::string UnlockLevel(ShortcutType type) {
    const ConfigManager* cfg = ConfigManager::Peek();
    // The level falls back to 0 when there is no config manager or no subsystem config.
    const int level = cfg && cfg->SubsystemCfg ? cfg->SubsystemCfg->GetLevelUnlockFeature(type) : 0;
    return std::to_string(level);
}

}  // namespace

const std::vector<engine::Ref<UIShortcutButton>>& UIShortcutButton::ListShortcut() {
    auto& list = Buttons();
    // Drops references whose button is gone, so the caller gets only live ones.
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& b) { return !b; }), list.end());
    return list;
}

void UIShortcutButton::UpdateListShortcut() {
    const std::vector<engine::Ref<UIShortcutButton>> buttons = ListShortcut();  // a redraw may unlist one
    for (const auto& b : buttons)
        if (b) b->RegisterEvent();
}

void UIShortcutButton::Listed(bool on) {
    auto& list = Buttons();
    // RegisterEvent lists the button on every redraw; searching first keeps it from being entered
    // twice.
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& b) { return b.get() == this; });
    if (on && it == list.end()) list.emplace_back(this);
    if (!on && it != list.end()) list.erase(it);
}

void UIShortcutButton::BindGlobalSync() {
    UIItem::BindGlobalSync();
    // RegisterEvent is virtual, so a derived button runs its own version here.
    RegisterEvent();
}

void UIShortcutButton::OnDestroy() {
    // Taken off the shared list before the base class tears down.
    Listed(false);
    UIItem::OnDestroy();
}

void UIShortcutButton::SetShortcut(ShortcutType type) {
    // The same type returns without a redraw; to reread the state of an unchanged type, call
    // RegisterEvent.
    if (type == Type) return;
    Type = type;
    RegisterEvent();
}

void UIShortcutButton::RegisterEvent() {
    // A button without a type is neither listed nor drawn.
    if (Type == ShortcutType::NONE) return;
    Listed(true);
    state = FeatureUnlock::Of(Type);
    Draw();
}

void UIShortcutButton::Draw() {
    const bool hideLocked = Type == ShortcutType::Alphabet;  // a locked alphabet button is hidden, not locked
    switch (state) {
        case State::Available:
            if (Root) Root->SetEnabled(true);
            if (lockObj) lockObj->SetActive(false);
            break;
        case State::Hide:
            if (Root) Root->SetEnabled(false);
            if (lockObj) lockObj->SetActive(false);
            gameObject()->SetActive(false);
            break;
        case State::Lock:
        case State::LockByTut:
            // For Alphabet both calls receive false, so neither the drawing nor the lock shows
            // while the object stays active. Other types show both.
            if (Root) Root->SetEnabled(!hideLocked);
            if (lockObj) lockObj->SetActive(!hideLocked);
            break;
    }
    engine::ui::Button* button = GetComponent<engine::ui::Button>();
    if (!button) return;
    // Draw runs on every refresh, so the old binding is cleared first; otherwise one tap could run
    // GoShortcut several times. Listeners added from elsewhere are dropped as well.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(this, &UIShortcutButton::GoShortcut);
    if (ItemIcon) ItemIcon->SetSprite(std::string(EnumName(Type)));
    if (!QuantityLb) return;
    if (state == State::Lock)
        QuantityLb->SetText(
            StringExtensions::FillFormat(Localization::Get(std::string_view("Level")), {UnlockLevel(Type)}));
    else if (state == State::LockByTut)
        QuantityLb->SetText(Localization::Get(std::string_view("LockedLb")));
    else
        QuantityLb->SetText(StringExtensions::FillFormat(Localization::Get(std::string_view("GoTo")),
                                                         {Localization::Get(EnumName(Type))}));
}

void UIShortcutButton::GoShortcut() {
    state = FeatureUnlock::Of(Type);
    switch (state) {
        case State::LockByTut:
            PopupWarning::Show(Localization::Get(std::string_view("LockByTutDes")), 2.0f);
            return;
        case State::Hide:
            return;
        case State::Lock:
            PopupWarning::Show(
                StringExtensions::FillFormat(Localization::Get(std::string_view("UnlockFeatureWarning")),
                                             {UnlockLevel(Type)}),
                2.0f);
            return;
        case State::Available:
            if (!Shortcut::Instance()) return;
            // Reached only for an open feature and with Shortcut present, so a refused tap leaves
            // the popup where it is.
            if (GUIManager* gui = Gui()) gui->DismissTopPopup();
            Shortcut::GoTo(Type);
            return;
    }
}
