#pragma once

#include <cstdint>

#include "engine/platform/DateTime.h"
#include "game/config/enums/RESOURCE.h"

class ItemConfig;
class SavedFields;

// One holding of a resource.
class GameResource {
  public:
    RESOURCE CodeName = RESOURCE::NONE;
    std::int64_t Quantity = 0;      // never below 0 once stored
    engine::DateTime ReceivedTime;  // when the entry was made
    bool IsNew = false;             // marked as new in the inventory

    // The item configuration of the code; null when there is none.
    const ItemConfig* GetConfig() const;

    // "<code>_Quantity" (64-bit), "<code>_ReceivedTime", "<code>_IsNew".
    void Fields(SavedFields& f);

    friend bool operator==(const GameResource&, const GameResource&) = default;
};
