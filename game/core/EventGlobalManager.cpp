#include "game/core/EventGlobalManager.h"

// Out of line so the seventy channels are built and torn down in one place.
EventGlobalManager::EventGlobalManager() = default;
EventGlobalManager::~EventGlobalManager() = default;
