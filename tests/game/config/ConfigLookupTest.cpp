/*
 * Checks the shared lookup helpers: row search, per-level arrays, running sums, weighted draws and
 * the merging of rewards. The draws build on the running sums and come in two kinds that differ at
 * a boundary: one gives a roll equal to a sum to that entry, the other to the next. Exact
 * boundaries are tested with fixed rolls. The random draws are seeded and repeated until each
 * entry with weight has come up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/platform/Random.h"
#include "game/config/ConfigLookup.h"
#include "game/config/ConfigReward.h"

namespace {

// The value tells apart rows that share a key.
struct KeyRow {
    int key;
    int value;
};

TEST(ConfigLookupTest, FirstAndLastMatch) {
    std::vector<KeyRow> rows{{1, 10}, {2, 20}, {1, 11}};
    auto isOne = [](const KeyRow& r) { return r.key == 1; };
    EXPECT_EQ(FindFirstRow(rows, isOne)->value, 10);
    EXPECT_EQ(FindLastRow(rows, isOne)->value, 11);
    EXPECT_EQ(FindFirstRow(rows, [](const KeyRow& r) { return r.key == 3; }), nullptr);
    // An empty list gives null. The list is a temporary, so a pointer to one of its rows could not
    // be kept past this statement.
    EXPECT_EQ(FindLastRow(std::vector<KeyRow>{}, isOne), nullptr);

    // Lists of owned rows, with a null entry skipped.
    std::vector<std::unique_ptr<KeyRow>> owned;
    owned.push_back(std::make_unique<KeyRow>(KeyRow{1, 10}));
    owned.push_back(nullptr);
    owned.push_back(std::make_unique<KeyRow>(KeyRow{1, 12}));
    EXPECT_EQ(FindLastRow(owned, isOne)->value, 12);
}

TEST(ConfigLookupTest, PerLevelArrays) {
    std::vector<int> values{5, 6, 7};
    EXPECT_EQ(ValueAtLevel(values, 0, 0), 5);
    EXPECT_EQ(ValueAtLevel(values, 2, 0), 7);
    EXPECT_EQ(ValueAtLevel(values, 3, 0), 7);  // beyond the end: the last
    EXPECT_EQ(ValueAtLevel(values, 1000000, 0), 7);
    // The caller passes the fallback, as the helper can't know whether a missing entry means free
    // or unreachable.
    EXPECT_EQ(ValueAtLevel(values, -1, kConfigRequirementFallback), 999999);
    EXPECT_EQ(ValueAtLevel(std::vector<int>{}, 2, kConfigBattlePassExpFallback), 9999999);
}

TEST(ConfigLookupTest, RunningSums) {
    EXPECT_EQ(RunningSums(std::vector<int>{10, 20, 30}), (std::vector<int>{10, 30, 60}));
    // A weight of 0 repeats the sum before it, so the list keeps one sum per entry and the indices
    // still match.
    EXPECT_EQ(RunningSums(std::vector<float>{2, 0, 3}), (std::vector<float>{2, 2, 5}));
    EXPECT_TRUE(RunningSums(std::vector<int>{}).empty());
}

TEST(ConfigLookupTest, MergeRuleIsInclusive) {
    std::vector<float> sums{2, 5};
    EXPECT_EQ(FirstSumNotBelow(sums, 0.0f), 0);
    // A roll equal to a sum belongs to that entry: 2.0 takes the first, and 2.0001 is already past
    // it.
    EXPECT_EQ(FirstSumNotBelow(sums, 2.0f), 0);
    EXPECT_EQ(FirstSumNotBelow(sums, 2.0001f), 1);
    EXPECT_EQ(FirstSumNotBelow(sums, 5.0f), 1);
    // A roll above the last sum finds nothing and gives -1, which must not be used as an index.
    EXPECT_EQ(FirstSumNotBelow(sums, 5.5f), -1);

    EXPECT_EQ(DrawMergeIndex(std::vector<float>{}), -1);
    // The fixed seed makes the 200 draws the same on each run.
    engine::Random::Seed(3);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(DrawMergeIndex(sums));
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    // Weights of 0 only: the roll is 0 and the first entry takes it.
    EXPECT_EQ(DrawMergeIndex(std::vector<float>{0, 0}), 0);
}

TEST(ConfigLookupTest, MissionRuleIsExclusive) {
    // Weights 10, 20 and 30. The sum must be greater than the roll, so rolls 0 to 9 take the first
    // row and roll 10 the second, which gives each row as many integer rolls as its weight.
    std::vector<int> sums{10, 30, 60};
    for (int roll : {0, 9}) EXPECT_EQ(FirstSumAbove(sums, roll), 0) << roll;
    for (int roll : {10, 29}) EXPECT_EQ(FirstSumAbove(sums, roll), 1) << roll;
    for (int roll : {30, 59}) EXPECT_EQ(FirstSumAbove(sums, roll), 2) << roll;
    EXPECT_EQ(FirstSumAbove(sums, 60), -1);

    engine::Random::Seed(11);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(DrawMissionIndex(sums));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    // No row above the roll (all weights 0): the last row.
    EXPECT_EQ(DrawMissionIndex(std::vector<int>{0, 0}), 1);
    // The fallback to the last row needs a row, so an empty list still gives -1.
    EXPECT_EQ(DrawMissionIndex(std::vector<int>{}), -1);
}

TEST(ConfigLookupTest, RewardMergeMatchesByParameterOrLastCode) {
    ConfigRewardList list;
    MergeConfigReward(list, {"LISA", 1, 5});
    MergeConfigReward(list, {"LISA", 1, 6});
    MergeConfigReward(list, {"GOLD", 10, 0});
    // A star picks the first entry of that star; no star picks the last LISA (star 6).
    MergeConfigReward(list, {"LISA", 2, 5});
    // The sums trace as 1 + 2 = 3 for star 5 and 1 + 4 = 5 for star 6; GOLD has one entry and
    // becomes 10 + 5 = 15.
    MergeConfigReward(list, {"LISA", 4, 0});
    MergeConfigReward(list, {"GOLD", 5, 0});
    EXPECT_EQ(list, (ConfigRewardList{{"LISA", 3, 5}, {"LISA", 5, 6}, {"GOLD", 15, 0}}));
    // A star that no entry has is appended.
    MergeConfigReward(list, {"LISA", 1, 7});
    EXPECT_EQ(list.back(), (ConfigReward{"LISA", 1, 7}));
}

}  // namespace
