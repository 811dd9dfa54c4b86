#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/data/BaseUserData.h"
#include "game/data/EquipmentItem.h"

// The equipment store: rolled pieces by their unique id. Nothing in the game
// makes, loads or saves it yet; it has no saved keys.
class EquipmentData : public BaseUserData {
  public:
    std::map<std::string, EquipmentItem> Data;

    EquipmentData();

    // The piece stored under the id; null when none.
    EquipmentItem* GetEquipment(const std::string& key);
    // Rolls a piece of the equipment row `id`, stores it under a free id and
    // returns it; null (logged) when the row is missing, cannot be rolled, or
    // every id the rule allows is taken.
    EquipmentItem* CreateUniqueItem(int id);
    // The decimal digits of the values, joined without separators.
    static std::string ToStringArray(const std::vector<int>& arr);
};
