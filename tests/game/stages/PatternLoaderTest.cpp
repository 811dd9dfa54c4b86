/*
 * Loads the full configuration with its level patterns, first as shipped and then with one pattern
 * file damaged at a time. The fixture works on a temporary copy: Read and Write change a pattern
 * there, and Load runs a complete load into new tables and returns the errors. Each damaged file
 * must be named along with the row and field at fault, and must keep the tables from counting as
 * loaded. A last test checks the small counting and path rules of the level types without any
 * files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/config/ConfigTables.h"
#include "game/config/LevelConfigManager.h"
#include "game/config/LevelPatterns.h"
#include "game/config/LevelSave.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "tests/game/data/ProfileFixture.h"

namespace {

// The shipped configuration and level folders copied to a temporary
// assets root, so a test can break one pattern file.
class BrokenPatternTest : public ::testing::Test {
  protected:
    // The levels folder has to sit beside config under the same root, as it does in the shipped
    // assets, since Load passes on the config path alone.
    void SetUp() override {
        root = dir.Path() / "assets";
        std::filesystem::create_directories(root);
        std::filesystem::copy(ShippedConfigDir(), root / "config", std::filesystem::copy_options::recursive);
        std::filesystem::copy(ShippedConfigDir().parent_path() / "levels", root / "levels",
                              std::filesystem::copy_options::recursive);
    }
    nlohmann::json Read(const std::string& name) {
        std::ifstream in(root / "levels" / (name + ".json"));
        return nlohmann::json::parse(in);
    }
    // The unnamed stream closes at the end of the statement, so the file is complete on disk
    // before a following Load reads it.
    void Write(const std::string& name, const nlohmann::json& j) {
        std::ofstream(root / "levels" / (name + ".json")) << j.dump(2);
    }
    // The faults of a full load into a fresh holder; it stays unloaded on any.
    std::vector<ConfigError> Load() {
        // New tables for each call, so nothing from an earlier load can hide a failure in this
        // one.
        tablesHolder = std::make_unique<ConfigTables>();
        std::vector<ConfigError> errors = tables().LoadAll(root / "config");
        EXPECT_EQ(tables().IsLoaded(), errors.empty());
        if (!errors.empty()) {
            EXPECT_EQ(tables().levelPatterns, nullptr);
        }
        return errors;
    }
    // Dereferences the holder, so it may be used only once Load has filled it.
    ConfigTables& tables() { return *tablesHolder; }

    // Declared first and therefore destroyed last, after the tables that were loaded from it.
    testing_support::TempDir dir;
    std::filesystem::path root;
    std::unique_ptr<ConfigTables> tablesHolder;
};

TEST_F(BrokenPatternTest, TheShippedPatternsLoadAndEveryTenthStagePlaysABossWave) {
    // Capturing starts before the load, since the check below is about warnings logged during it.
    testing_support::LogCapture log;
    ASSERT_TRUE(Load().empty());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "levels/"));
    const LevelConfigManager& levels = *tables().levelConfigManager;
    const LevelPatterns& patterns = *tables().levelPatterns;
    for (int stage = 1; stage <= 1000; ++stage) {
        const LevelSave* p = patterns.ForStage(levels, stage);
        ASSERT_NE(p, nullptr) << stage;
        const auto& waves = p->lsHouseEnemySave;
        // The comparison works both ways: stage 30 must end on a boss wave, and stage 31 must not.
        EXPECT_EQ(waves.back().IsBossWave(), stage % 10 == 0) << stage;
        for (const HouseEnemySave& w : waves) EXPECT_GT(w.GetTotalEnemy(), 0) << stage;
    }
    // Up to stage 50 from the under-50 list, then from the main list.
    EXPECT_EQ(levels.GetLevelConfig(50, 50 <= LevelConfigManager::kLastUnder50Stage), "Early_09");
    // The second argument picks the list. For 50 it is true and gives the tenth early pattern, for
    // 51 it is false and the main list starts at its first entry.
    EXPECT_EQ(levels.GetLevelConfig(51, 51 <= LevelConfigManager::kLastUnder50Stage), "Main_00");
    // Difficulty grows: the late patterns field more enemies than the first ones.
    auto total = [&](const std::string& name) {
        // Sums the enemies over all waves of a pattern; the name must be a known one, as the
        // result of Get is used without a check.
        int n = 0;
        for (const HouseEnemySave& w : patterns.Get(name)->lsHouseEnemySave) n += w.GetTotalEnemy();
        return n;
    };
    EXPECT_LT(total("Early_00"), total("Main_28"));
    // The later fly-through groups ease along an authored curve.
    const PathData& pass = patterns.Get("Main_28")->lsHouseEnemySave[1].enemyMove.back().startMoveNodesData;
    EXPECT_TRUE(pass.useEaseCurve);
    EXPECT_EQ(pass.easeCurve.length(), 3);
    EXPECT_NEAR(pass.easeCurve.Evaluate(0.5f), 0.45f, 1e-5f);
}

TEST_F(BrokenPatternTest, ABrokenPatternNamesItsFileAndFieldAndStopsTheStart) {
    // One way to damage a pattern, with the row and field its error must name. An empty row stands
    // for the top level of the file.
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> breakIt;
        const char* row;
        const char* field;
    };
    // Each edit touches a single rule of an otherwise good pattern, so the first error can be tied
    // to it. The indices in an edit match those in the expected row, apart from the two count
    // cases, where the error names the whole wave or the whole file.
    const std::vector<Case> cases = {
        {"a home slot past the wave's slots",
         [](nlohmann::json& j) {
             j["lsHouseEnemySave"][1]["enemyMove"][0]["enemyConfig"][2]["houseID"] = 40;
         },
         "lsHouseEnemySave[1].enemyMove[0].enemyConfig[2]", "houseID"},
        {"an enemy the enemy table does not know",
         [](nlohmann::json& j) {
             j["lsHouseEnemySave"][0]["enemyMove"][1]["enemyConfig"][0]["enemyID"] = 77;
         },
         "lsHouseEnemySave[0].enemyMove[1].enemyConfig[0]", "enemyID"},
        {"a speed of the wrong type",
         [](nlohmann::json& j) { j["lsHouseEnemySave"][2]["enemyMove"][0]["speedMoving"] = "fast"; },
         "lsHouseEnemySave[2].enemyMove[0]", "speedMoving"},
        {"an unknown ease",
         [](nlohmann::json& j) { j["lsHouseEnemySave"][0]["houseMoveData"]["moveOnHouseEase"] = "Wobbly"; },
         "lsHouseEnemySave[0].houseMoveData", "moveOnHouseEase"},
        {"a home rule out of range",
         [](nlohmann::json& j) { j["lsHouseEnemySave"][3]["houseMoveData"]["moveOnHouseRule"] = 12; },
         "lsHouseEnemySave[3].houseMoveData", "moveOnHouseRule"},
        {"too few waves for the first stages", [](nlohmann::json&) {}, "", "lsHouseEnemySave"},
        {"a group that flies home along no points",
         [](nlohmann::json& j) {
             j["lsHouseEnemySave"][0]["enemyMove"][0]["startMoveNodesData"]["pathArray"] =
                 nlohmann::json::array();
         },
         "lsHouseEnemySave[0].enemyMove[0].startMoveNodesData", "pathArray"},
        // Counts past the bounds: the battle would build them all ahead.
        {"a wave of more enemies than any stage may hold",
         [](nlohmann::json& j) {
             // Growing while the size is at most the bound stops at one more than the bound, the
             // smallest count that must be refused. The added enemies are copies of a valid one,
             // so nothing but the count is wrong.
             nlohmann::json& group = j["lsHouseEnemySave"][0]["enemyMove"][0]["enemyConfig"];
             while (group.size() <= LevelPatterns::kMaxWaveEnemies) group.push_back(group[0]);
         },
         "lsHouseEnemySave[0]", "enemyConfig"},
        {"more waves than any stage may hold",
         [](nlohmann::json& j) {
             // Ends at kMaxWaves + 1 in the same way.
             nlohmann::json& waves = j["lsHouseEnemySave"];
             while (waves.size() <= LevelPatterns::kMaxWaves) waves.push_back(waves[1]);
         },
         "", "lsHouseEnemySave"},
    };
    const nlohmann::json original = Read("Main_03");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json broken = original;
        // The case with too few waves has an empty edit and is made here, by keeping just the
        // first wave of the original. The field alone does not single it out, because the case
        // with too many waves names the same one.
        if (std::string(c.field) == "lsHouseEnemySave" && std::string(c.what).starts_with("too few")) {
            broken["lsHouseEnemySave"] = nlohmann::json::array({original["lsHouseEnemySave"][0]});
        } else {
            c.breakIt(broken);
        }
        // The damaged copy starts from the original each time, so the faults do not pile up from
        // case to case.
        Write("Main_03", broken);
        std::vector<ConfigError> errors = Load();
        ASSERT_FALSE(errors.empty());
        // Only the first error is compared; one fault may bring further errors with it.
        EXPECT_EQ(errors.front().File(), "levels/Main_03.json");
        EXPECT_EQ(errors.front().Row(), c.row);
        EXPECT_EQ(errors.front().Field(), c.field);
    }
    // A clean load after the original is written back shows that the errors came from the edits
    // and not from the copied folders.
    Write("Main_03", original);
    EXPECT_TRUE(Load().empty());
    // A pattern the level table names but nobody wrote.
    std::filesystem::remove(root / "levels" / "Early_04.json");
    std::vector<ConfigError> errors = Load();
    // A missing file is reported once, under the name it should have had.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front().File(), "levels/Early_04.json");
}

TEST(LevelSaveTest, CountsPathTypesAndTheFirstEnemy) {
    HouseEnemySave wave;
    wave.enemyMove.resize(2);
    wave.enemyMove[0].enemyConfig.resize(3);
    wave.enemyMove[1].enemyConfig.resize(4);
    EXPECT_EQ(wave.GetTotalEnemy(), 7);
    EXPECT_FALSE(wave.IsBossWave());

    PathData path;
    path.pathType = engine::PathType::CatmullRom;
    path.pathArray = {{1, 2, 0}};
    // One point cannot shape a curved path, so the authored CatmullRom is answered with Linear
    // until a second point is added.
    EXPECT_EQ(path.GetPathType(), engine::PathType::Linear);
    path.pathArray.push_back({3, 4, 0});
    EXPECT_EQ(path.GetPathType(), engine::PathType::CatmullRom);

    LevelSave level;
    // A level without waves answers 0 and does not reach into an empty list.
    EXPECT_EQ(level.GetFirstEnemyID(), 0);
    wave.enemyMove[0].enemyConfig[0].enemyID = 5;
    // push_back copies the wave, so the enemy id has to be set before this line to be seen in the
    // level.
    level.lsHouseEnemySave.push_back(wave);
    EXPECT_EQ(level.GetFirstEnemyID(), 5);
}

}  // namespace
