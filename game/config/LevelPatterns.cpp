#include "game/config/LevelPatterns.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/Log.h"
#include "game/config/ConfigReader.h"
#include "game/config/EnemyConfigManager.h"
#include "game/config/LevelConfigManager.h"
#include "game/config/LevelSave.h"

const LevelSave* LevelPatterns::Get(const std::string& name) const {
    auto it = patterns.find(name);
    return it == patterns.end() ? nullptr : it->second.get();
}

const LevelSave* LevelPatterns::ForStage(const LevelConfigManager& levels, int stage) const {
    return Get(levels.GetLevelConfig(stage, stage <= LevelConfigManager::kLastUnder50Stage));
}

LevelPatterns::Alive LevelPatterns::MostAlive() const {
    Alive most;
    for (const auto& [name, pattern] : patterns) {
        if (!pattern) continue;
        std::map<int, int> before;
        for (const HouseEnemySave& wave : pattern->lsHouseEnemySave) {
            std::map<int, int> here;
            for (const EnemyMoveSave& group : wave.enemyMove)
                for (const EnemyConfig& enemy : group.enemyConfig) ++here[enemy.enemyID];
            for (const auto& [id, count] : here) {
                const int alive = count + (before.count(id) ? 1 : 0);
                most.perEnemy[id] = std::max(most.perEnemy[id], alive);
            }
            most.total = std::max(most.total, wave.GetTotalEnemy() + (before.empty() ? 0 : 1));
            before = std::move(here);
        }
    }
    return most;
}

LevelPatterns::Extent LevelPatterns::Largest() const {
    Extent most;
    const auto grow = [](std::size_t& to, std::size_t n) { to = std::max(to, n); };
    for (const auto& [name, pattern] : patterns) {
        if (!pattern) continue;
        for (const HouseEnemySave& wave : pattern->lsHouseEnemySave) {
            grow(most.groups, wave.enemyMove.size());
            grow(most.slots, wave.lsHouse.size());
            for (const EnemyMoveSave& group : wave.enemyMove) {
                grow(most.groupEnemies, group.enemyConfig.size());
                grow(most.pathPoints, group.startMoveNodesData.pathArray.size());
                grow(most.curveKeys, group.startMoveNodesData.easeCurve.keys().size());
            }
        }
    }
    return most;
}

namespace {

// False, with an error naming row and field, when a count passes its bound.
bool WithinLimits(const LevelSave& level, ConfigReader& reader) {
    bool ok = true;
    auto check = [&](const std::string& row, const char* field, std::size_t n, std::size_t limit) {
        if (n <= limit) return;
        reader.Error(row, field, fmt::format("{} passes the limit of {}; the level is refused", n, limit));
        ok = false;
    };
    check("", "lsHouseEnemySave", level.lsHouseEnemySave.size(), LevelPatterns::kMaxWaves);
    for (std::size_t w = 0; ok && w < level.lsHouseEnemySave.size(); ++w) {
        const HouseEnemySave& wave = level.lsHouseEnemySave[w];
        const std::string row = ConfigReader::RowName("", "lsHouseEnemySave", w);
        check(row, "enemyMove", wave.enemyMove.size(), LevelPatterns::kMaxGroups);
        check(row, "lsHouse", wave.lsHouse.size(), LevelPatterns::kMaxSlots);
        std::size_t enemies = 0;
        for (const EnemyMoveSave& group : wave.enemyMove) enemies += group.enemyConfig.size();
        check(row, "enemyConfig", enemies, LevelPatterns::kMaxWaveEnemies);
        for (std::size_t g = 0; ok && g < wave.enemyMove.size(); ++g) {
            const PathData& path = wave.enemyMove[g].startMoveNodesData;
            const std::string groupRow = ConfigReader::RowName(row, "enemyMove", g);
            check(groupRow, "pathArray", path.pathArray.size(), LevelPatterns::kMaxPathPoints);
            check(groupRow, "easeCurve", path.easeCurve.keys().size(), LevelPatterns::kMaxCurveKeys);
        }
    }
    return ok;
}

}  // namespace

std::shared_ptr<LevelPatterns> LevelPatterns::LoadAll(const std::filesystem::path& folder,
                                                      const LevelConfigManager& levels,
                                                      const EnemyConfigManager& enemies,
                                                      std::vector<ConfigError>& errors) {
    auto out = std::make_shared<LevelPatterns>();
    const std::size_t before = errors.size();
    for (const auto* list : {&levels.listPatternUnder50, &levels.listPattern}) {
        for (const std::string& name : *list) {
            if (out->patterns.count(name)) continue;
            std::string file = name + ".json";
            ConfigReader reader("levels/" + file);
            std::unique_ptr<LevelSave> level = LoadConfigTableFile<LevelSave>(folder / file, reader);
            if (level && WithinLimits(*level, reader)) {
                for (std::size_t w = 0; w < level->lsHouseEnemySave.size(); ++w) {
                    const auto& groups = level->lsHouseEnemySave[w].enemyMove;
                    for (std::size_t g = 0; g < groups.size(); ++g) {
                        for (std::size_t e = 0; e < groups[g].enemyConfig.size(); ++e) {
                            int id = groups[g].enemyConfig[e].enemyID;
                            if (id == EnemyConfigManager::kBossId || enemies.dictEnemy.count(id)) continue;
                            std::string row = ConfigReader::RowName(
                                ConfigReader::RowName(ConfigReader::RowName("", "lsHouseEnemySave", w),
                                                      "enemyMove", g),
                                "enemyConfig", e);
                            reader.Error(row, "enemyID",
                                         fmt::format("{} is not an enemy of EnemyConfigManager", id));
                        }
                    }
                }
            }
            for (const ConfigError& w : reader.Warnings()) engine::LogWarning("[Config] " + w.Message());
            errors.insert(errors.end(), reader.Errors().begin(), reader.Errors().end());
            if (level && !reader.HasErrors()) out->patterns[name] = std::move(level);
        }
    }
    if (errors.size() != before) return nullptr;
    return out;
}
