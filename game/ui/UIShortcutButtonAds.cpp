/*
 * Adds a reward text and a cooldown display to the shortcut button for video rewards.
 * RegisterEvent redraws everything from data and subscribes UpdateTime to the hub's tick;
 * UpdateTime rewrites the countdown and frees the button once it ends. isColdown links the two,
 * since a tick does nothing while it is false.
 */
#include "game/ui/UIShortcutButtonAds.h"

#include <cstdint>
#include <cstdio>

#include "engine/objects/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/data/OtherData.h"
#include "game/ui/Localization.h"
#include "game/ui/Shortcut.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

namespace {
// Identifies the lambda listener, so OnDisable can remove it without a member function to match.
constexpr std::uintptr_t kBadgeKey = 1;
}

void UIShortcutButtonAds::OnEnable() {
    UIShortcutButton::OnEnable();
    RegisterEvent();
    // A video taken (the offer's badge refresh) starts the cooldown display.
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnUpdateLocalNotification.AddListener(this, kBadgeKey, [this](ShortcutType t) {
            if (t == ShortcutType::DiamonsAds) RegisterEvent();
        });
}

void UIShortcutButtonAds::OnDisable() {
    if (auto* hub = EventGlobalManager::Peek()) {
        // This listener was added by RegisterEvent, not by OnEnable, but it ends here too.
        hub->UpdateTimePerSecond.RemoveListener(this, &UIShortcutButtonAds::UpdateTime);
        hub->OnUpdateLocalNotification.RemoveListener(this, kBadgeKey);
    }
    UIShortcutButton::OnDisable();
}

void UIShortcutButtonAds::SetCooldown(bool on) {
    isColdown = on;
    if (objColdown) objColdown->SetActive(on);
}

void UIShortcutButtonAds::RegisterEvent() {
    // Runs first because it sets its own text and icon, which the lines below replace.
    UIShortcutButton::RegisterEvent();
    // The base call has just listed the button. Taking it off again keeps UpdateListShortcut from
    // redrawing it.
    Listed(false);
    if (!data) {
        UserProfile* user = User();
        data = user ? user->Other : nullptr;
    }
    if (!data) return;
    if (QuantityLb)
        QuantityLb->SetText(StringExtensions::FillFormat(
            Localization::Get(std::string_view("DiamonAdsReward")),
            {std::to_string(Shortcut::kAdsReward), std::to_string(data->DiamonsAdsIndex),
             std::to_string(Shortcut::kAdsPerDay)}));
    engine::ui::Button* button = GetComponent<engine::ui::Button>();
    auto sprite = [&](std::size_t i) {
        if (ItemIcon && i < sprButton.size()) ItemIcon->SetSprite(sprButton[i]);
    };
    // At 0 or below the button is off and no countdown shows, whatever the stored time says.
    if (data->DiamonsAdsIndex <= 0) {
        sprite(0);
        if (button) button->SetInteractable(false);
        SetCooldown(false);
    } else {
        sprite(1);
        // Ready from the exact moment the cooldown has passed, not only after it.
        const bool ready =
            data->DiamonsAdsTime.AddSeconds(Shortcut::kAdsCooldown) <= engine::Clock::Current()->Now();
        if (button) button->SetInteractable(ready);
        SetCooldown(!ready);
        // Fills in the countdown now instead of leaving the old text until the next tick.
        if (!ready) UpdateTime();
    }
    if (auto* hub = EventGlobalManager::Instance())
        hub->UpdateTimePerSecond.AddListener(this, &UIShortcutButtonAds::UpdateTime);
}

void UIShortcutButtonAds::UpdateTime() {
    if (!isColdown || !data) return;
    tp = data->DiamonsAdsTime.AddSeconds(Shortcut::kAdsCooldown) - engine::Clock::Current()->Now();
    if (tp.TotalSeconds() > 0) {
        // For example, 90.2 s left becomes 91 and shows as 01:31.
        const int total = static_cast<int>(tp.TotalSeconds() + 0.999);  // a started second still counts
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d", total / 60 % 100, total % 60);
        if (txtColdown) txtColdown->SetText(text);
        return;
    }
    // Clears isColdown, so later ticks return at the top until RegisterEvent starts another
    // cooldown.
    SetCooldown(false);
    if (engine::ui::Button* button = GetComponent<engine::ui::Button>()) button->SetInteractable(true);
}
