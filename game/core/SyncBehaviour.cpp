#include "game/core/SyncBehaviour.h"

#include "game/core/EventGlobalManager.h"

void SyncBehaviour::BindGlobalSync() {
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnGlobalSync.AddListener(this, &SyncBehaviour::OnGlobalSync);
}

void SyncBehaviour::OnDestroy() {
    // At quit the hub may already be gone; then there is nothing to remove.
    if (auto* hub = EventGlobalManager::Peek())
        hub->OnGlobalSync.RemoveListener(this, &SyncBehaviour::OnGlobalSync);
}
