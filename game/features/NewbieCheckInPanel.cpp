/*
 * Points the shared panel at its day item and registers that item's template.
 */
#include "game/features/NewbieCheckInPanel.h"

#include "game/features/NewbieCheckInItem.h"

NewbieCheckInPanel::NewbieCheckInPanel() {
    ItemPrefab = NewbieCheckInItem::kTemplate;
    CheckInItem::RegisterTemplate<NewbieCheckInItem>(NewbieCheckInItem::kTemplate);
}
