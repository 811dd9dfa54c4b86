#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/config/ConfigError.h"

class EnemyConfigManager;
class LevelConfigManager;
class LevelSave;

// Every level pattern the level configuration names, read at start-up from
// assets/levels/<name>.json, so that a broken pattern stops the start like a
// broken table does.
class LevelPatterns {
  public:
    // The pattern of that name, or null.
    const LevelSave* Get(const std::string& name) const;
    // The pattern of a stage: LevelConfigManager's choice (the under-50 list
    // up to stage 50); null when it was not loaded.
    const LevelSave* ForStage(const LevelConfigManager& levels, int stage) const;

    // Reads every pattern of both lists; every enemyID must be the boss id
    // or an enemy of the enemy table. Faults name the file, row and field;
    // with any fault the result is null.
    static std::shared_ptr<LevelPatterns> LoadAll(const std::filesystem::path& folder,
                                                  const LevelConfigManager& levels,
                                                  const EnemyConfigManager& enemies,
                                                  std::vector<ConfigError>& errors);

    std::map<std::string, std::shared_ptr<const LevelSave>> patterns;
};
