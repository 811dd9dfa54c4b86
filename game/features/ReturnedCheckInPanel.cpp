/*
 * Makes the inherited panel use the returned player's cell and registers that cell's template.
 */
#include "game/features/ReturnedCheckInPanel.h"

#include "game/features/ReturnedCheckInItem.h"

ReturnedCheckInPanel::ReturnedCheckInPanel() {
    ItemPrefab = ReturnedCheckInItem::kTemplate;
    CheckInItem::RegisterTemplate<ReturnedCheckInItem>(ReturnedCheckInItem::kTemplate);
}
