/*
 * Compares pointers to switch the toggles, so a selection outside the list turns every listed one
 * off.
 */
#include "game/ui/UIToggleGroup.h"

#include "game/ui/AudioAssistant.h"
#include "game/ui/UIToggle.h"

void UIToggleGroup::Select(UIToggle* selected) {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    for (auto& toggle : listToggle)
        if (toggle) toggle->Toggle(toggle.get() == selected);
}
