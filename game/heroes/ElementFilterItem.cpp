/*
 * Passes a toggle's state on to the filter popup, and does nothing until both main and toggle are
 * set.
 */
#include "game/heroes/ElementFilterItem.h"

#include "engine/ui/Toggle.h"
#include "game/heroes/PopupHeroFilter.h"

void ElementFilterItem::Select() {
    if (!main || !toggle) return;
    if (toggle->isOn())
        main->Remove(Type);
    else
        main->Add(Type);
}
