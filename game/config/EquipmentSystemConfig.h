#pragma once

#include <memory>
#include <vector>

#include "game/config/ApplyType.h"
#include "game/config/ItemOpt.h"
#include "game/config/enums/ELEMENT.h"

class ConfigObject;
class ConfigReader;

// One option an equipment slot can roll: the stat, its value range, whom it
// applies to and its weight among the slot's options.
struct Opt {
    ItemOpt type = ItemOpt::DMG;
    float minValue = 0.0f;
    float maxValue = 0.0f;
    ::ApplyType applyType = ::ApplyType::SINGLE;
    float rateRandom = 0.0f;
};

// One equipment piece: for each option slot the options it may roll.
struct EquipmentConfig {
    int id = 0;
    std::vector<std::vector<Opt>> Opts;
    ELEMENT element = ELEMENT::NONE;
};

// Equipment rows. No feature of the game makes or uses equipment yet; the
// table is carried for the equipment store.
class EquipmentSystemConfig {
  public:
    std::vector<EquipmentConfig> ListItems;

    static std::unique_ptr<EquipmentSystemConfig> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;

    // The LAST row with that id, or null.
    const EquipmentConfig* GetItem(int id) const;
};
