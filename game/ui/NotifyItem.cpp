/*
 * Keeps a feature's badge icon in step with its notification state. OnEnable draws the icon once
 * and then listens for updates, which bring every later change through Init until OnDisable stops
 * listening.
 */
#include "game/ui/NotifyItem.h"

#include "engine/objects/GameObject.h"
#include "game/core/EventGlobalManager.h"
#include "game/ui/FeatureUnlock.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/UISprite.h"

void NotifyItem::Init(ShortcutType type) {
    // The update signal carries one feature type, so each item ignores those meant for others.
    if (type != Feature || !Icon) return;
    engine::GameObject* icon = Icon->gameObject();
    if (Feature == ShortcutType::NONE || !FeatureUnlock::Available(Feature)) {
        icon->SetActive(false);
        return;
    }
    // Without a model the state counts as NONE, which hides the icon.
    const LocalNotification* model = LocalNotification::Peek();
    const NotiType state = model ? model->GetNotification(Feature) : NotiType::NONE;
    if (state == NotiType::NONE) {
        icon->SetActive(false);
        return;
    }
    // The state Claimable, for example, gives "NOTIFY_Claimable", so renaming a NotiType member
    // also changes the sprite looked up.
    spriteName = "NOTIFY_" + std::string(EnumName(state));
    Icon->SetSprite(spriteName);
    icon->SetActive(true);
}

void NotifyItem::OnEnable() {
    Init(Feature);
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnUpdateLocalNotification.AddListener(this, &NotifyItem::Init);
}

void NotifyItem::OnDisable() {
    if (auto* hub = EventGlobalManager::Peek())
        hub->OnUpdateLocalNotification.RemoveListener(this, &NotifyItem::Init);
}
