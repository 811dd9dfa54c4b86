/*
 * Checks which analytics events come out of profile grants, costs and direct log calls, and that
 * nothing is sent until the manager is told the service is ready. Events are read back from the
 * engine's recorded list, in the order they were logged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/platform/Analytics.h"
#include "game/data/ProfileFixture.h"
#include "game/online/AnalyticManager.h"

namespace {

// The manager and the event list are static, so both are cleared before and after a test;
// otherwise the ready mark could carry over and spoil the check for dropped events.
class AnalyticManagerTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        engine::Analytics::Reset();
        AnalyticManager::Reset();
        AnalyticManager::Register();
        NewProfile().LoadData();
    }
    void TearDown() override {
        AnalyticManager::Reset();
        engine::Analytics::Reset();
        ProfileTest::TearDown();
    }
};

}  // namespace

TEST_F(AnalyticManagerTest, GrantsAndCostsAreLoggedWithTheirTagOnceTheServiceIsReady) {
    profile->AddReward("GOLD", 1000, AnalyticEnum::Action::Free);
    AnalyticManager::LogTutProgress(Tutorial::FirstHero, 2);
    EXPECT_TRUE(engine::Analytics::Events().empty());  // dropped, not queued

    AnalyticManager::SetReady();
    // The 1000 gold granted above was not logged but did reach the profile, so this cost of 500
    // can be paid.
    ASSERT_TRUE(profile->AddReward("GOLD", -500, AnalyticEnum::Action::Mission));
    ASSERT_EQ(engine::Analytics::Events().size(), 1u);
    const engine::Analytics::Event& spent = engine::Analytics::Events()[0];
    EXPECT_EQ(spent.name, "spent_currency");
    // The amount keeps its minus sign and is a 64-bit integer; the order of the pairs counts in
    // the comparison.
    const engine::Analytics::Params expected{{"Currency", std::string("GOLD")},
                                             {"Reason", std::string("Mission")},
                                             {"Amount", std::int64_t{-500}}};
    EXPECT_EQ(spent.params, expected);

    profile->AddReward("GEM", 30, AnalyticEnum::Action::WatchAds);
    AnalyticManager::LogTutProgress(Tutorial::FirstHero, 2);
    AnalyticManager::LogPlayMode(AnalyticEnum::PlayMode::DailyBoss);
    // One cost, one grant, one tutorial step and one play mode. The two calls made before the
    // service was ready do not turn up later.
    ASSERT_EQ(engine::Analytics::Events().size(), 4u);
    // The sign of the amount picks the event's name: -500 was logged as spent, 30 as earned.
    EXPECT_EQ(engine::Analytics::Events()[1].name, "earn_currency");
    EXPECT_EQ(engine::Analytics::Events()[1].params[2].second, engine::Analytics::Value(std::int64_t{30}));
    EXPECT_EQ(
        engine::Analytics::Events()[2].params,
        (engine::Analytics::Params{{"tut_name", std::string("FirstHero")}, {"tut_step", std::int64_t{2}}}));
    EXPECT_EQ(engine::Analytics::Events()[3].params.at(1),
              (std::pair<std::string, engine::Analytics::Value>{"play_mode", std::string("DailyBoss")}));
}
