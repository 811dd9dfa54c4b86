/*
 * Keeps one manager pointer per play mode in a fixed table of three, without owning them; a mode
 * beyond it is ignored on writing and reads as nullptr.
 */
#include "game/battle/PlayerManagers.h"

#include <array>

#include "game/core/Context.h"

namespace {
std::array<IPlayerManager*, 3> managers{};

IPlayerManager** Slot(MODE_PLAY mode) {
    auto i = static_cast<std::size_t>(mode);
    return i < managers.size() ? &managers[i] : nullptr;
}
}  // namespace

void PlayerManagers::Register(MODE_PLAY mode, IPlayerManager* manager) {
    if (IPlayerManager** s = Slot(mode)) *s = manager;
}

void PlayerManagers::Unregister(MODE_PLAY mode, const IPlayerManager* manager) {
    // A manager that was already replaced must not clear its successor.
    if (IPlayerManager** s = Slot(mode); s && *s == manager) *s = nullptr;
}

IPlayerManager* PlayerManagers::ForMode(MODE_PLAY mode) {
    IPlayerManager** s = Slot(mode);
    return s ? *s : nullptr;
}

IPlayerManager* PlayerManagers::Current() {
    return ForMode(Context::modePlay);
}
