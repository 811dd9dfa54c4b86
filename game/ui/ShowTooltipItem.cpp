/*
 * Opens the explanation of an item when its button is tapped. Start connects the button to
 * ShowTooltip, which reads the type, key and shortcuts at that moment, so Setup may change them at
 * any time before the tap.
 */
#include "game/ui/ShowTooltipItem.h"

#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "game/heroes/PopupMiniTooltip.h"
#include "game/heroes/PopupTooltip.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupHelp.h"

void ShowTooltipItem::Start() {
    if (Interaction) Interaction->onClick.AddListener(this, &ShowTooltipItem::ShowTooltip);
}

void ShowTooltipItem::Setup(const std::string& key, std::optional<std::vector<ShortcutType>> shortcuts) {
    LocalizeNameKey = key;
    if (shortcuts) ListShortcut = std::move(*shortcuts);
}

void ShowTooltipItem::ShowTooltip() {
    engine::Transform* at = TooltipPosition ? TooltipPosition.get() : transform();
    const engine::Vector3 position = at->position();
    switch (Type) {
        // Only the mini tooltip is given translated text; the other two receive the key itself.
        case TooltipType::Mini:
            PopupMiniTooltip::Show(Localization::Get(std::string_view(LocalizeNameKey)), position);
            break;
        case TooltipType::ShortcutTooltip:
            PopupTooltip::Show(LocalizeNameKey, position, ListShortcut);
            break;
        case TooltipType::HelpInfo:
            PopupHelp::Show(LocalizeNameKey, position.x);
            break;
    }
}
