#include "game/core/SyncBehaviour.h"

#include "game/config/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/UserProfile.h"
#include "game/modes/BuffManager.h"
#include "game/ui/GUIManager.h"

namespace {

template <typename T>
T* Cached(engine::Ref<T>& cache) {
    if (!cache) cache = T::Instance();
    return cache.get();
}

}  // namespace

GUIManager* SyncBehaviour::Gui() {
    return Cached(_gui);
}
ConfigManager* SyncBehaviour::Cfg() {
    return Cached(_cfg);
}
UserProfile* SyncBehaviour::User() {
    return Cached(_user);
}
BuffManager* SyncBehaviour::Buff() {
    return Cached(_buff);
}

void SyncBehaviour::BindGlobalSync() {
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnGlobalSync.AddListener(this, &SyncBehaviour::OnGlobalSync);
}

void SyncBehaviour::OnDestroy() {
    // At quit the hub may already be gone; then there is nothing to remove.
    if (auto* hub = EventGlobalManager::Peek())
        hub->OnGlobalSync.RemoveListener(this, &SyncBehaviour::OnGlobalSync);
}
