/*
 * Tests the device id, the language lookup and the reachability setting of DeviceInfo. Its state
 * is static, so the fixture points it at a new directory before each test and clears it
 * afterwards, and the plain test puts reachability back itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/platform/DeviceInfo.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;
using engine::DeviceInfo;

namespace {

class DeviceInfoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A random suffix keeps test runs that share the temporary directory apart.
        dir_ = fs::temp_directory_path() / ("ms_device_" + std::to_string(std::random_device{}()));
        DeviceInfo::SetUniqueIdentifier("");
        // The data directory does not exist yet, so the first test also shows that storing an id
        // creates it.
        DeviceInfo::SetDataDir(dir_ / "data");
    }
    void TearDown() override {
        DeviceInfo::SetUniqueIdentifier("");
        DeviceInfo::SetDataDir({});
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

}  // namespace

TEST_F(DeviceInfoTest, IdIsMadeOnceAndKeptAcrossRuns) {
    const std::string id = DeviceInfo::UniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), id);
    EXPECT_TRUE(fs::exists(dir_ / "data" / "device_id"));

    DeviceInfo::SetUniqueIdentifier("");  // as if the program started again
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), id);
}

TEST_F(DeviceInfoTest, UnreadableStoredIdIsReplacedWithAWarning) {
    fs::create_directories(dir_ / "data");
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the id is read.
    std::ofstream(dir_ / "data" / "device_id") << "not an id!\n";
    // Must exist before the call, or the warning would be missed.
    testing_support::LogCapture log;
    const std::string id = DeviceInfo::UniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "device id"));
}

TEST(DeviceInfo, LanguageFromLocaleAndReachability) {
    EXPECT_EQ(DeviceInfo::LanguageFromLocale("vi_VN.UTF-8"), "Vietnamese");
    EXPECT_EQ(DeviceInfo::LanguageFromLocale("ja_JP"), "Japanese");
    // For Chinese the region decides as well: zh_TW gives the traditional script.
    EXPECT_EQ(DeviceInfo::LanguageFromLocale("zh_TW.UTF-8"), "ChineseTraditional");
    EXPECT_EQ(DeviceInfo::LanguageFromLocale("C"), "English");
    EXPECT_EQ(DeviceInfo::LanguageFromLocale(""), "English");

    EXPECT_EQ(DeviceInfo::Reachability(), engine::NetworkReachability::ViaLocalArea);
    DeviceInfo::SetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(DeviceInfo::Reachability(), engine::NetworkReachability::NotReachable);
    DeviceInfo::SetReachability(engine::NetworkReachability::ViaLocalArea);
}
