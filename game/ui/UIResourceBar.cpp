/*
 * Shows the balance of one resource and remembers it in quantity. Enabling, the hub's event and
 * the global refresh all go through UpdateResource, which draws the old amount and then counts or
 * jumps to the new one.
 */
#include "game/ui/UIResourceBar.h"

#include "game/core/EventGlobalManager.h"
#include "game/data/UserProfile.h"
#include "game/ui/GUIManager.h"
#include "game/ui/ShowTooltipItem.h"
#include "game/ui/UIItem.h"
#include "game/ui/UILabel.h"

std::function<std::int64_t(RESOURCE)> UIResourceBar::GetBalance;

void UIResourceBar::OnEnable() {
    UpdateResource();
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnUpdateResource.AddListener(this, &UIResourceBar::UpdateResource);
}

void UIResourceBar::OnDisable() {
    if (auto* hub = EventGlobalManager::Peek())
        hub->OnUpdateResource.RemoveListener(this, &UIResourceBar::UpdateResource);
}

void UIResourceBar::UpdateResource() {
    if (ResourceType == RESOURCE::NONE) return;
    const std::string code(EnumName(ResourceType));
    std::int64_t balance = 0;
    if (GetBalance)
        balance = GetBalance(ResourceType);
    else if (const UserProfile* profile = UserProfile::Peek())
        balance = profile->GetResouces(ResourceType);
    if (DisplayItem) {
        // Puts the old amount back first, so the count starts from it.
        DisplayItem->Init(code, quantity);
        if (Animated && DisplayItem->QuantityLb && isActiveAndEnabled())
            StartRoutine(GUIManager::TextAnim(DisplayItem->QuantityLb.get(), quantity, balance));
        else
            DisplayItem->Init(code, balance);
    }
    // Recorded at once rather than when the count ends, so the next refresh starts from this
    // balance.
    quantity = balance;
    if (TooltipItem) TooltipItem->Setup(code);
}
