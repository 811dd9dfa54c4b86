#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "game/config/enums/ShortcutType.h"
#include "game/ui/TooltipType.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
}

// A tap on an item that explains it: a small tooltip, the tooltip with
// shortcuts to where the item is used and found, or the help text.
class ShowTooltipItem : public engine::Behaviour {
  public:
    TooltipType Type = TooltipType::ShortcutTooltip;
    engine::Ref<engine::Transform> TooltipPosition;  // its own transform when unset
    engine::Ref<engine::ui::Button> Interaction;
    std::string LocalizeNameKey;
    std::vector<ShortcutType> ListShortcut;

    // Sets the key; the shortcut list only when one is given.
    void Setup(const std::string& key, std::optional<std::vector<ShortcutType>> shortcuts = std::nullopt);
    void ShowTooltip();

  protected:
    void Start() override;
};
