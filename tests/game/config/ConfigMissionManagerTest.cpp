/*
 * Checks how missions get their reward and their hero requirement from the mission table, and
 * which faults make that table refused. A mission type picks a reward list, and a roll against the
 * running sums of that list picks the row. A star picks a requirement row, from whose candidates
 * the requirement is drawn. Fixed rolls test the boundaries; the seeded draws are repeated and
 * collected in sets, so that the outcomes can be compared as a whole.
 */
#include <gtest/gtest.h>

#include <set>

#include "LiveConfigFixture.h"
#include "engine/platform/Random.h"
#include "game/config/ConfigMissionManager.h"

namespace {

class ConfigMissionManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(cfg(), nullptr) << loaded.Faults(); }
    const ConfigMissionManager* cfg() const { return loaded.table.get(); }
    LoadedTable<ConfigMissionManager> loaded =
        LoadLiveFixture<ConfigMissionManager>("ConfigMissionManager.json");
};

TEST_F(ConfigMissionManagerTest, RollTakesTheFirstRowWhoseSumIsAboveIt) {
    // listReward1 has running sums 10, 30, 60.
    const struct {
        int roll;
        int stt;
    } cases[] = {{0, 1}, {9, 1}, {10, 2}, {29, 2}, {30, 3}, {59, 3}, {60, 3}, {1000, 3}};
    // A row is taken when its sum is greater than the roll: 9 is below 10 and takes row 1, while
    // 10 takes row 2. Rolls of 60 and more are above no sum, so they fall back to the last row.
    for (const auto& c : cases) {
        const MissionRewardConfig* r = cfg()->GetMissionRewardByRoll(0, c.roll);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->STT, c.stt) << "roll " << c.roll;
    }
}

TEST_F(ConfigMissionManagerTest, TypeSelectsTheCardListOrTheRandomList) {
    EXPECT_EQ(cfg()->GetMissionRewardByRoll(0, 0)->STT, 1);
    EXPECT_EQ(cfg()->GetMissionRewardByRoll(1, 0)->STT, 11);
    EXPECT_EQ(cfg()->GetMissionRewardByRoll(2, 0)->STT, 21);
    // The addresses are compared to show that the list itself is returned, not a copy. Types
    // outside 0 to 2, negative ones included, use the random list.
    EXPECT_EQ(&cfg()->GetRewardList(3), &cfg()->listRewardRandom);
    EXPECT_EQ(&cfg()->GetRewardList(-1), &cfg()->listRewardRandom);
}

TEST_F(ConfigMissionManagerTest, DrawNeverTakesARowWithoutWeight) {
    // The random list's sums are 0 and 5: the roll is in [0, 5), so the
    // zero-weight first row is never above it.
    engine::Random::Seed(7);
    std::set<int> drawn;
    // The result is dereferenced at once, which relies on the list having a row; validation
    // refuses an empty one.
    for (int i = 0; i < 200; ++i) drawn.insert(cfg()->GetMissionReward(3)->STT);
    // STT 32 is the row with the weight of 5.
    EXPECT_EQ(drawn, std::set<int>{32});
}

TEST_F(ConfigMissionManagerTest, RequirementComesFromTheFirstRowOfTheStar) {
    engine::Random::Seed(11);
    std::set<int> slots, stars;
    std::set<ELEMENT> elements;
    // With two candidates per field, 100 draws are enough for each candidate to turn up under this
    // seed.
    for (int i = 0; i < 100; ++i) {
        std::optional<MissionRequire> req = cfg()->GetMissionRequire(2);
        ASSERT_TRUE(req.has_value());
        slots.insert(req->slotHero);
        stars.insert(req->starRequire);
        elements.insert(req->elementRequire);
        // The rarity is the same on each draw, unlike the slots, stars and elements.
        EXPECT_EQ(req->rarityRequire, RARITY::EPIC);
    }
    // Only the first star-2 row's candidates, each drawn independently.
    EXPECT_EQ(slots, (std::set<int>{2, 3}));
    EXPECT_EQ(stars, (std::set<int>{5, 6}));
    EXPECT_EQ(elements, (std::set<ELEMENT>{ELEMENT::FIRE, ELEMENT::WATER}));
    // A star without a row gives an empty result, so the caller must check before reading the
    // requirement.
    EXPECT_FALSE(cfg()->GetMissionRequire(5).has_value());
    EXPECT_EQ(cfg()->GetRequireConfig(5), nullptr);
}

TEST(ConfigMissionManagerValidation, BrokenTablesAreRefusedWithTheirRowAndField) {
    // An STT must be unique across the lists, not just within one: the case gives a row of the
    // second list the number 3, already used in the first. The wrong sum is 70 where the chances
    // add up to 60.
    ExpectRefused<ConfigMissionManager>(
        "ConfigMissionManager.json",
        {
            {"an empty card list", [](nlohmann::json& d) { d["listReward2"] = nlohmann::json::array(); }, "",
             "listReward2"},
            {"a missing list", [](nlohmann::json& d) { d.erase("listRewardRandom"); }, "",
             "listRewardRandom"},
            {"an unknown reward code", [](nlohmann::json& d) { d["listReward1"][1]["RewardType"] = "GEMS"; },
             "listReward1[1]", "RewardType"},
            {"a sum that is not the running sum",
             [](nlohmann::json& d) { d["listReward1"][2]["ChanceCalculate"] = 70; }, "listReward1[2]",
             "ChanceCalculate"},
            {"a star without requirement row", [](nlohmann::json& d) { d["listReward3"][0]["Star"] = 6; },
             "listReward3[0]", "Star"},
            {"an STT used twice", [](nlohmann::json& d) { d["listReward2"][0]["STT"] = 3; }, "listReward2[0]",
             "STT"},
            {"an empty candidate array",
             [](nlohmann::json& d) { d["listRequire"][0]["SlotHero"] = nlohmann::json::array(); },
             "listRequire[0]", "SlotHero"},
            {"more heroes than slots", [](nlohmann::json& d) { d["listRequire"][1]["SlotHero"][1] = 5; },
             "listRequire[1]", "SlotHero[1]"},
            {"a wrong type", [](nlohmann::json& d) { d["listReward1"][0]["Time"] = "ten"; }, "listReward1[0]",
             "Time"},
            // Two chances near the largest integer would overflow the running sum.
            {"chances past the largest integer",
             [](nlohmann::json& d) {
                 // One chance of 2000000000 fits a 32-bit integer, but two make 4000000000, past
                 // 2147483647. The sum first breaks at the second row, so the fault is expected
                 // there.
                 for (auto& row : d["listReward1"]) row["Chance"] = 2000000000;
             },
             "listReward1[1]", "Chance"},
            {"a rarity that is no member",
             [](nlohmann::json& d) { d["listRequire"][0]["RarityRequire"][0] = "MYTHIC"; }, "listRequire[0]",
             "RarityRequire[0]"},
        });
}

}  // namespace
