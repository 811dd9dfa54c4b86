#pragma once

#include <cstdint>
#include <map>

#include "game/config/enums/RESOURCE.h"
#include "game/data/BaseUserData.h"
#include "game/data/GameResource.h"

// The player's currencies, tickets, boxes and other countable items, one
// holding per RESOURCE. Keys "ResourceData_<code>_Quantity" (64-bit),
// "_ReceivedTime" and "_IsNew"; a code is loaded only with a quantity above
// 0, and its keys are never deleted.
class ResourceData : public BaseUserData {
  public:
    std::map<RESOURCE, GameResource> Data;

    ResourceData();

    // The quantity held; 0 without an entry.
    std::int64_t GetResource(RESOURCE r) const;
    // The quantity held plus `quantity` (a cost is negative) is 0 or more.
    bool EnoughResource(RESOURCE key, std::int64_t quantity) const;
    // Applies a signed change, never going below 0. NONE and TOTAL are
    // ignored. A gain of a usable item marks it new; a new entry is always
    // new. With shouldRefreshNotify the Inventory, Academy and Commander
    // badges are recomputed.
    void UpdateResource(RESOURCE key, std::int64_t quantityRelative, bool shouldRefreshNotify);

  protected:
    void Fields(SavedFields& f) override;
};
