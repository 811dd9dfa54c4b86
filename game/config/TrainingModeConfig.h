#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/config/enums/HERO.h"

class ConfigObject;
class ConfigReader;

// One training floor: the opposing heroes with their stars and field slots
// (a 5 x 5 grid, 0..24), the stats every one of them fights with, and the
// rewards of the first win.
struct TrainingData {
    int ID = 0;
    std::vector<HERO> CodeName;
    std::vector<int> Star;
    std::vector<int> Slot;
    float ATK = 0.0f;
    float DEF = 0.0f;
    float HP = 0.0f;
    float CritRate = 0.0f;
    float CritDamage = 0.0f;
    float ArmorNegation = 0.0f;
    float DamageReduce = 0.0f;
    float ExtraDamage = 0.0f;
    std::vector<std::string> RewardName;
    std::vector<int> RewardQuality;  // reward quantities, parallel to RewardName
};

class TrainingModeConfig {
  public:
    std::vector<TrainingData> listData;  // floor n at index n

    static std::unique_ptr<TrainingModeConfig> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;

    // The row of floor `floor` (from 0); null past the configured floors.
    const TrainingData* GetFloor(int floor) const;
};
