/*
 * Exercises two start-up steps: opening the prefs store in a data directory, and loading the
 * config tables into the ConfigManager of the splash scene. Both return a bool and explain a
 * failure through an error string. The table tests load scene 0 first, since the tables go into
 * the manager that stands there. The resource root and the current store are process-wide, so the
 * fixture puts the root back and drops the store after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "game/config/ConfigManager.h"
#include "game/launch/GameScenes.h"
#include "game/launch/GameStartup.h"
#include "support/HeadlessApp.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using testing_support::HeadlessTest;

namespace {

class GameStartupTest : public HeadlessTest {
  protected:
    void SetUp() override { previousRoot_ = engine::Resources::Root(); }
    void TearDown() override {
        // A test's local TempDir is already destroyed when TearDown runs, so the root must not go
        // on pointing into it.
        engine::Resources::SetRoot(previousRoot_);
        engine::PrefsStore::SetCurrent(nullptr);
    }
    fs::path previousRoot_;
};

TEST_F(GameStartupTest, ADamagedStoreIsMovedAsideAndAFreshOneOpens) {
    testing_support::TempDir dir;
    fs::path file = engine::PrefsStore::FileIn(dir.Path());
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // OpenStore reads it.
    std::ofstream(file) << "this is not a database";
    testing_support::LogCapture log;

    std::string error;
    ASSERT_TRUE(GameStartup::OpenStore(dir.Path(), &error)) << error;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, file.string()));
    int moved = 0;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) ++moved;
    EXPECT_EQ(moved, 1);
    EXPECT_TRUE(engine::Prefs::Protected().SetInt("k", 7));
    // The default of 0 differs from 7, so a value that was not kept would show.
    EXPECT_EQ(engine::Prefs::Protected().GetInt("k", 0), 7);
}

TEST_F(GameStartupTest, TheShippedTablesLoadIntoTheSplashScenesConfigManager) {
    GameScenes::Register();
    ASSERT_TRUE(engine::SceneManager::LoadScene(0));
    std::string error;
    ASSERT_TRUE(GameStartup::LoadConfiguration(&error)) << error;
    ASSERT_NE(ConfigManager::Instance(), nullptr);
    EXPECT_TRUE(ConfigManager::Instance()->IsLoaded());
    EXPECT_NE(ConfigManager::Instance()->HeroSystemCfg, nullptr);
}

TEST_F(GameStartupTest, BrokenTablesStopTheStartWithTheFileNamed) {
    testing_support::TempDir assets;
    // Copies the whole config folder, so that the one table overwritten next is the only
    // difference from the shipped set.
    fs::copy(previousRoot_ / "config", assets / "config", fs::copy_options::recursive);
    std::ofstream(assets / "config" / "LevelDesign.json") << "{ not json";
    ASSERT_TRUE(engine::Resources::SetRoot(assets.Path()));
    testing_support::LogCapture log;

    GameScenes::Register();
    ASSERT_TRUE(engine::SceneManager::LoadScene(0));
    std::string error;
    EXPECT_FALSE(GameStartup::LoadConfiguration(&error));
    EXPECT_NE(error.find("LevelDesign.json"), std::string::npos) << error;
    EXPECT_FALSE(ConfigManager::Instance()->IsLoaded());
}

}  // namespace
