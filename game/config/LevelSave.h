#pragma once

#include <memory>
#include <vector>

#include "game/config/HouseEnemySave.h"

class ConfigObject;
class ConfigReader;

// A level pattern (assets/levels/<name>.json): a stage's waves in playing order.
class LevelSave {
  public:
    std::vector<HouseEnemySave> lsHouseEnemySave;

    // The enemyID of the first enemy of the first group of the first wave; 0 when there is none.
    int GetFirstEnemyID() const;

    static std::unique_ptr<LevelSave> Load(ConfigObject& root);
    // Every wave has a group, every group an enemy, every houseID of a
    // GO_HOUSE group indexes its wave's slots and its path has a point; at
    // least three waves, as the first stages start at wave index 2.
    void Validate(ConfigReader& reader) const;

    // Waves a pattern must hold: stages up to 150 start at wave index 2.
    static constexpr int kMinWaves = 3;
};
