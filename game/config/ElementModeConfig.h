#pragma once

#include <memory>
#include <vector>

#include "game/config/HouseMoveData.h"
#include "game/config/PathData.h"

class ConfigObject;
class ConfigReader;

// One stage of the element boss (the same list for every zone): the boss's
// stats and what beating or sweeping the stage pays.
struct ElementData {
    int Stage = 0;          // shown, from 1: row i has Stage i + 1
    int RewardGold = 0;     // GOLD
    int RewardElement = 0;  // points of the selected zone's element
    float ATK = 0.0f;
    float HP = 0.0f;
    float DEF = 0.0f;
};

class ElementModeConfig {
  public:
    std::vector<ElementData> listData;
    // How the boss moves ("bossMove"): at its home, along its patrol, how fast.
    HouseMoveData houseMove;
    PathData pathMove;
    float speedMove = 1.0f;

    static std::unique_ptr<ElementModeConfig> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;

    // The row of stage index `index` (Stage − 1); null outside the list.
    const ElementData* GetStage(int index) const;
};
