#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/config/enums/ShortcutType.h"

// The item tooltips (PopupMiniTooltip, PopupTooltip) as the tooltip trigger
// calls them. Their least form until the tooltip panels land with feature
// navigation: nothing opens yet.
class TooltipPopups {
  public:
    TooltipPopups() = delete;
    // A small tooltip with a text at a world position.
    static void ShowMini(const std::string& text, engine::Vector3 position);
    // The item tooltip of a key at a world position, with its shortcuts.
    static void ShowShortcuts(const std::string& key, engine::Vector3 position,
                              const std::vector<ShortcutType>& shortcuts);
};
