/*
 * Checks how asset names are resolved to files below a root folder, and which names are turned
 * away. The fixture builds a throwaway folder tree on disk and makes its assets folder the root,
 * so the tests read real files and links through the static Resources calls. A missing asset
 * counts as a warning, while a name that leads out of the root counts as an error. The last test
 * stands apart from the fixture and looks for the repository's own assets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/resources/Resources.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::Resources;

namespace {

// assets/ with a few files, and a secret file beside (outside) it.
class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The random suffix keeps test processes that run at the same time out of each other's
        // folders.
        base_ = fs::temp_directory_path() / ("ms_res_" + std::to_string(std::random_device{}()));
        root_ = base_ / "assets";
        fs::create_directories(root_ / "config");
        Write(root_ / "config" / "HeroSystemConfig.json", "{\"a\":1}");
        Write(root_ / "Localization.csv", "\xEF\xBB\xBFKEY,English\n");
        Write(root_ / "notes.txt", "plain");
        Write(base_ / "secret.txt", "secret");
        std::string error;
        ASSERT_TRUE(Resources::SetRoot(root_, &error)) << error;
    }
    void TearDown() override {
        // The root is static state, so it is dropped before its folder disappears.
        Resources::ClearRoot();
        fs::remove_all(base_);
    }
    static void Write(const fs::path& p, const std::string& text) {
        // Binary mode keeps the bytes exact, and the temporary stream closes at the end of the
        // statement, so the file is complete when Write returns.
        std::ofstream(p, std::ios::binary) << text;
    }

    fs::path base_, root_;
};

}  // namespace

TEST_F(ResourcesTest, LoadsByPathOrByNameWithoutExtension) {
    EXPECT_EQ(Resources::LoadText("config/HeroSystemConfig.json"), "{\"a\":1}");
    EXPECT_EQ(Resources::LoadText("config/HeroSystemConfig"), "{\"a\":1}");
    EXPECT_EQ(Resources::LoadText("./notes"), "plain");
    EXPECT_EQ(Resources::LoadText("Localization"), "KEY,English\n");  // byte-order mark dropped
    // LoadBytes returns the file untouched, so the three mark bytes that LoadText drops are still
    // there.
    EXPECT_EQ(Resources::LoadBytes("Localization")->substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_TRUE(Resources::Exists("Localization"));
}

TEST_F(ResourcesTest, MissingAssetIsAWarning) {
    testing_support::LogCapture log;
    EXPECT_FALSE(Resources::LoadText("config/Nope"));
    EXPECT_FALSE(Resources::LoadText("config"));  // a folder is not an asset
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "config/Nope"));
    // A name that is merely absent must not look like a refused one, which logs an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ResourcesTest, NamesLeavingTheFolderAreRefused) {
    // Both links sit inside the root but lead out of it, so checking the spelling of a name is not
    // enough; its target counts.
    fs::create_symlink(base_ / "secret.txt", root_ / "link.txt");
    fs::create_directory_symlink(base_, root_ / "up");
    const std::string refused[] = {
        "../secret.txt", "config/../../secret", "..", (base_ / "secret.txt").string(), "/etc/passwd",
        "link.txt",      "up/secret.txt",       "",
    };
    for (const auto& name : refused) {
        // A fresh capture for each name, so an earlier message cannot satisfy the check.
        testing_support::LogCapture log;
        EXPECT_FALSE(Resources::LoadText(name)) << name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "\"" + name + "\"")) << name;
    }
    EXPECT_FALSE(Resources::Exists("link.txt"));
}

TEST_F(ResourcesTest, LinksThatStayInsideAreFine) {
    // The target decides here too: it lies inside the root, so the link loads like a plain file.
    fs::create_symlink(root_ / "notes.txt", root_ / "alias.txt");
    EXPECT_EQ(Resources::LoadText("alias"), "plain");
}

TEST_F(ResourcesTest, SetRootValidatesAndKeepsThePreviousRoot) {
    std::string error;
    EXPECT_FALSE(Resources::SetRoot(base_ / "missing", &error));
    EXPECT_NE(error.find("does not exist"), std::string::npos);
    EXPECT_FALSE(Resources::SetRoot(base_ / "secret.txt", &error));
    EXPECT_NE(error.find("not a directory"), std::string::npos);
    // The root is stored in canonical form, so the expected path is resolved too; a temp folder
    // reached through a link would differ otherwise.
    EXPECT_EQ(Resources::Root(), fs::canonical(root_));
}

TEST(ResourcesDefaultRoot, FindsTheSourceTreeAssets) {
    // Tests run with MS_SOURCE_DIR set to the repository.
    auto found = Resources::FindDefaultRoot(nullptr);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->filename(), "assets");
    EXPECT_TRUE(fs::is_directory(*found));
}
