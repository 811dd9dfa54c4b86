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

    // The most enemies a stage of these patterns has alive at once, in all
    // and for every enemy id: a wave's own, plus the last one of the wave
    // before (of that id) still dying while the next wave flies in.
    struct Alive {
        std::map<int, int> perEnemy;
        int total = 0;
    };
    Alive MostAlive() const;
    // The largest wave parts of these patterns, each on its own.
    struct Extent {
        std::size_t groups = 0;        // groups of one wave
        std::size_t slots = 0;         // home slots of one wave
        std::size_t groupEnemies = 0;  // enemies of one group
        std::size_t pathPoints = 0;    // way points of one path
        std::size_t curveKeys = 0;     // keys of one path's ease curve
    };
    Extent Largest() const;

    // Bounds of one pattern (far above any authored stage): a file past
    // one is refused, as the battle builds its enemies ahead from these counts.
    static constexpr std::size_t kMaxWaves = 100;
    static constexpr std::size_t kMaxGroups = 64;        // groups of one wave
    static constexpr std::size_t kMaxWaveEnemies = 256;  // enemies of one wave, all groups
    static constexpr std::size_t kMaxSlots = 256;        // home slots of one wave
    static constexpr std::size_t kMaxPathPoints = 256;   // way points of one path
    static constexpr std::size_t kMaxCurveKeys = 256;    // keys of one ease curve

    // Reads every pattern of both lists; every enemyID must be the boss id
    // or an enemy of the enemy table, every count within the bounds above.
    // Faults name the file, row and field; with any fault the result is null.
    static std::shared_ptr<LevelPatterns> LoadAll(const std::filesystem::path& folder,
                                                  const LevelConfigManager& levels,
                                                  const EnemyConfigManager& enemies,
                                                  std::vector<ConfigError>& errors);

    std::map<std::string, std::shared_ptr<const LevelSave>> patterns;
};
