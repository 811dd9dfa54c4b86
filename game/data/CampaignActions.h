#pragma once

#include <optional>

#include "engine/platform/DateTime.h"
#include "game/config/enums/QUEST_ACTION.h"
#include "game/config/enums/SHOP_PACK.h"
#include "game/data/ActionResult.h"

class UserProfile;
class ZoneData;

// The saved side of a campaign stage pass, one store transaction: the
// caller shows the win and the sale after it.
class CampaignActions {
  public:
    CampaignActions() = delete;

    struct Pass {
        ActionResult result = ActionResult::Refused;
        bool newBest = false;  // the zone's record rose to the next stage
        // The level-up sale the new highest stage opened, and when.
        SHOP_PACK sale = SHOP_PACK::NONE;
        std::optional<engine::DateTime> saleFrom;
    };
    // The current stage of the zone passed: its gold (and mojo when above 0),
    // the zone on to the next stage, the zone's record and the highest stage
    // of all zones, the level-up sale `saleAtNewHighest` opens when that
    // highest stage is new (NONE: none), the campaign saved, and the quest
    // counts of the pass (passAction NONE: only STAGE_COMPLETE).
    static Pass PassStage(UserProfile& profile, ZoneData& zone, long long gold, long long mojo,
                          SHOP_PACK saleAtNewHighest, QUEST_ACTION passAction);
};
