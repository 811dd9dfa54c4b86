#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/config/EquipmentSystemConfig.h"
#include "game/config/enums/ELEMENT.h"

// One rolled equipment piece.
class EquipmentItem {
  public:
    std::string uniqueId;   // its id in the store; "" until stored
    std::vector<Opt> opts;  // one rolled option per option slot of its row
    int equipedHero = -1;   // the hero wearing it; -1 none
    ELEMENT element = ELEMENT::NONE;

    // Rolls a piece of the row: each option slot takes one of its options,
    // weighted by rateRandom (uniformly when no option has a weight).
    // Nothing when the row has a slot without options.
    static std::optional<EquipmentItem> CreateItem(const EquipmentConfig& row);
};
