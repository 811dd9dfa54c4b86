#include "game/core/EventGlobalManager.h"

// Out of line so the seventy channels are built and torn down in one place.
EventGlobalManager::EventGlobalManager() = default;
EventGlobalManager::~EventGlobalManager() = default;

void EventGlobalManager::OnCreated() {
    EventGlobalManager* first = Peek();
    if (first && first != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Singleton<EventGlobalManager>::OnCreated();
}
