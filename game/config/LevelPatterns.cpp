/*
 * Loads the level patterns named by the level configuration and answers questions about them.
 * LoadAll reads the files in parallel, each with its own reader, then gathers the reports on the
 * calling thread and hands out a result only if no file had an error. Get and ForStage look
 * patterns up by name or stage, while MostAlive and Largest walk the loaded patterns for the
 * highest counts.
 */
#include "game/config/LevelPatterns.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/jobs/ParallelFor.h"
#include "engine/platform/Log.h"
#include "game/config/ConfigReader.h"
#include "game/config/EnemyConfigManager.h"
#include "game/config/LevelConfigManager.h"
#include "game/config/LevelSave.h"

const LevelSave* LevelPatterns::Get(const std::string& name) const {
    // The map keeps ownership: the raw pointer is valid only as long as the pattern is held there
    // or by another shared pointer.
    auto it = patterns.find(name);
    return it == patterns.end() ? nullptr : it->second.get();
}

const LevelSave* LevelPatterns::ForStage(const LevelConfigManager& levels, int stage) const {
    // Stage 50 still reads the under-50 list and stage 51 the main one. A stage without a row gets
    // the first main pattern through GetLevelConfig, so null means the chosen name is not in the
    // map.
    return Get(levels.GetLevelConfig(stage, stage <= LevelConfigManager::kLastUnder50Stage));
}

LevelPatterns::Alive LevelPatterns::MostAlive() const {
    Alive most;
    for (const auto& [name, pattern] : patterns) {
        if (!pattern) continue;
        // Starts empty for each pattern, so the first wave has no leftover enemy from another
        // pattern added to it.
        std::map<int, int> before;
        for (const HouseEnemySave& wave : pattern->lsHouseEnemySave) {
            std::map<int, int> here;
            for (const EnemyMoveSave& group : wave.enemyMove)
                for (const EnemyConfig& enemy : group.enemyConfig) ++here[enemy.enemyID];
            for (const auto& [id, count] : here) {
                // Only one leftover is added, however many the wave before held. If that wave has
                // five of id 7 and this one three, the id needs max(5, 3 + 1) = 5. An id missing
                // from this wave was already counted in its own.
                const int alive = count + (before.count(id) ? 1 : 0);
                most.perEnemy[id] = std::max(most.perEnemy[id], alive);
            }
            most.total = std::max(most.total, wave.GetTotalEnemy() + (before.empty() ? 0 : 1));
            // Must come last, because the counts above need the previous wave, and moving empties
            // the current map.
            before = std::move(here);
        }
    }
    return most;
}

// The maxima are independent: waves with 3 groups and 10 slots, and 5 groups and 4 slots, give 5
// groups and 10 slots, though no single wave has both.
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
        // The limit itself is still allowed: 100 waves pass, 101 are refused.
        if (n <= limit) return;
        reader.Error(row, field, fmt::format("{} passes the limit of {}; the level is refused", n, limit));
        ok = false;
    };
    check("", "lsHouseEnemySave", level.lsHouseEnemySave.size(), LevelPatterns::kMaxWaves);
    // Testing ok in both loops ends the walk at the first wave or group over a bound, so an
    // oversized file does not flood the error list. The checks within one wave still all report.
    for (std::size_t w = 0; ok && w < level.lsHouseEnemySave.size(); ++w) {
        const HouseEnemySave& wave = level.lsHouseEnemySave[w];
        const std::string row = ConfigReader::RowName("", "lsHouseEnemySave", w);
        check(row, "enemyMove", wave.enemyMove.size(), LevelPatterns::kMaxGroups);
        check(row, "lsHouse", wave.lsHouse.size(), LevelPatterns::kMaxSlots);
        std::size_t enemies = 0;
        // The bound covers the wave as a whole: four groups of 65 make 260 and are refused, though
        // each group alone would fit.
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

// Every enemy a pattern names is one of the enemy table's (or the boss).
void CheckEnemies(const LevelSave& level, const EnemyConfigManager& enemies, ConfigReader& reader) {
    for (std::size_t w = 0; w < level.lsHouseEnemySave.size(); ++w) {
        const auto& groups = level.lsHouseEnemySave[w].enemyMove;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            for (std::size_t e = 0; e < groups[g].enemyConfig.size(); ++e) {
                int id = groups[g].enemyConfig[e].enemyID;
                // The boss id is accepted without a table entry.
                if (id == EnemyConfigManager::kBossId || enemies.dictEnemy.count(id)) continue;
                std::string row = ConfigReader::RowName(
                    ConfigReader::RowName(ConfigReader::RowName("", "lsHouseEnemySave", w), "enemyMove", g),
                    "enemyConfig", e);
                reader.Error(row, "enemyID", fmt::format("{} is not an enemy of EnemyConfigManager", id));
            }
        }
    }
}

}  // namespace

std::shared_ptr<LevelPatterns> LevelPatterns::LoadAll(const std::filesystem::path& folder,
                                                      const LevelConfigManager& levels,
                                                      const EnemyConfigManager& enemies,
                                                      std::vector<ConfigError>& errors) {
    std::vector<std::string> names;
    std::unordered_set<std::string> named;
    // A name in both lists is loaded once. The set only filters; the vector keeps the order of
    // first mention, under-50 list first, so reports come in the same order on each run.
    for (const auto* list : {&levels.listPatternUnder50, &levels.listPattern})
        for (const std::string& name : *list)
            if (named.insert(name).second) names.push_back(name);
    // Each pattern is its own file and reader: they load at once on threads of
    // their own, and what they report is collected in the listed order.
    struct Loaded {
        // Empty until the task for this file creates the reader under the file's name.
        std::optional<ConfigReader> reader;
        std::unique_ptr<LevelSave> level;
    };
    // Sized before the threads start and not resized after, so each task writes only its own
    // element and needs no lock.
    std::vector<Loaded> loaded(names.size());
    engine::ParallelForOwnThreads(
        names.size(),
        [&](std::size_t i) {
            const std::string file = names[i] + ".json";
            ConfigReader& reader = loaded[i].reader.emplace("levels/" + file);
            // An exception becomes an error of this one file, so the other patterns are still read
            // and reported.
            try {
                loaded[i].level = LoadConfigTableFile<LevelSave>(folder / file, reader);
                if (loaded[i].level && WithinLimits(*loaded[i].level, reader))
                    CheckEnemies(*loaded[i].level, enemies, reader);
            } catch (const std::exception& e) {
                reader.Error("", "", std::string("the pattern could not be read: ") + e.what());
            }
        },
        1);
    auto out = std::make_shared<LevelPatterns>();
    // The caller's list may already hold errors from elsewhere; only those added below decide the
    // result.
    const std::size_t before = errors.size();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const ConfigReader& reader = *loaded[i].reader;
        for (const ConfigError& w : reader.Warnings()) engine::LogWarning("[Config] " + w.Message());
        // Errors of all files are gathered before giving up, so one run shows every broken
        // pattern.
        errors.insert(errors.end(), reader.Errors().begin(), reader.Errors().end());
        if (loaded[i].level && !reader.HasErrors()) out->patterns[names[i]] = std::move(loaded[i].level);
    }
    if (errors.size() != before) return nullptr;
    return out;
}
