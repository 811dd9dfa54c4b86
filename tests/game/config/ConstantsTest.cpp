/*
 * Pins text patterns, reward amounts, the version code and the direction lookups to literal
 * values, so a change to one of them fails here. The tests are independent of each other; the last
 * also counts the error lines that bad input leaves in the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/config/Config.h"
#include "game/config/GameConst.h"
#include "game/config/GameEnumConverts.h"
#include "game/config/GameString.h"
#include "support/LogCapture.h"

namespace {

TEST(GameString, DurationPatternsKeepTheirEscapes) {
    // The backslashes are part of the patterns the time texts are built from.
    EXPECT_EQ(GameString::FORMAT_TIME, std::string("mm") + '\\' + ":ss");
    EXPECT_EQ(GameString::FORMAT_TIME2, std::string("mm") + '\\' + ":ss" + '\\' + ".ff");
    EXPECT_EQ(GameString::FORMAT_TIME4, std::string("dd") + '\\' + "dhh" + '\\' + ":mm" + '\\' + ":ss");
    EXPECT_EQ(GameString::SHOT, "Shoot");
    EXPECT_EQ(GameString::progessHire, "<color=#F6B236>{0}</color> / {1}");
}

TEST(GameConst, PowerPackRewardsCycleGoldGemEvoStone) {
    const std::pair<std::string_view, std::int64_t> want[9] = {
        {"GOLD", 1200000}, {"GEM", 800},      {"EVO_STONE", 70}, {"GOLD", 1600000},  {"GEM", 1080},
        {"EVO_STONE", 95}, {"GOLD", 2160000}, {"GEM", 1440},     {"EVO_STONE", 126},
    };
    // Checked first because the loop below indexes entries 0 to 8.
    ASSERT_EQ(GameConst::REWARD_POWER_PACK.size(), 9u);
    for (std::size_t k = 0; k < 9; ++k) {
        EXPECT_EQ(EnumName(GameConst::REWARD_POWER_PACK[k].codeName), want[k].first) << k;
        EXPECT_EQ(GameConst::REWARD_POWER_PACK[k].quantity, want[k].second) << k;
    }
    EXPECT_EQ(Config::versionCode, 431);
}

TEST(GameEnumConverts, SidesFaceEachOtherAndUnknownGroupsFallBackToTheSquad) {
    EXPECT_EQ(GameEnumConverts::HomingDirection(0), engine::Vector3(1, 0, 0));
    EXPECT_EQ(GameEnumConverts::HomingDirection(1), engine::Vector3(-1, 0, 0));
    EXPECT_EQ(GameEnumConverts::Direction(0), 0.0f);
    EXPECT_EQ(GameEnumConverts::Direction(1), 180.0f);

    // Created after the valid calls, so the count of 2 covers just the two bad groups that follow,
    // one above the range and one below it.
    testing_support::LogCapture log;
    // Group 2 gets the same answer as group 0, with an error logged.
    EXPECT_EQ(GameEnumConverts::HomingDirection(2), engine::Vector3(1, 0, 0));
    EXPECT_EQ(GameEnumConverts::Direction(-1), 0.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

}  // namespace
