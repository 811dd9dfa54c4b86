#pragma once

#include <memory>
#include <vector>

#include "game/config/ItemConfig.h"
#include "game/config/enums/RESOURCE.h"

class ConfigObject;
class ConfigReader;

// The item rows of the inventory, keyed by RESOURCE.
class ItemSystemConfig {
  public:
    std::vector<ItemConfig> ListItems;

    static std::unique_ptr<ItemSystemConfig> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;

    // The LAST row of that code, or null (also for an empty list).
    const ItemConfig* GetItem(RESOURCE code) const;
};
