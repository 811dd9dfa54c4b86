/*
 * Checks how a reward gets its type from its code name and how RewardList merges, copies, scales
 * and converts entries. The list tests mostly flatten a list with Entries and compare code,
 * quantity and star in order. The merge rule fixed by the table of cases also decides the results
 * of adding one list to another, of Clone and of converting table rewards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/data/RewardList.h"

namespace {

// An empty star means the reward has none, which is not the same as star 0. The type is left out,
// since it follows from the code.
struct Entry {
    std::string code;
    std::int64_t quantity;
    std::optional<int> star;
};

// Copies entries as stored, without merging or sorting, so duplicates and wrong order show up in a
// comparison.
std::vector<Entry> Entries(const RewardList& list) {
    std::vector<Entry> out;
    for (const Reward& r : list.AllRewards()) out.push_back({r.CodeName(), r.Quantity, r.Param});
    return out;
}

bool operator==(const Entry& a, const Entry& b) {
    return a.code == b.code && a.quantity == b.quantity && a.star == b.star;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in Entry's namespace. A
// failure then reads like "LISA x3 *6" instead of raw bytes.
void PrintTo(const Entry& e, std::ostream* os) {
    *os << e.code << " x" << e.quantity << (e.star ? " *" + std::to_string(*e.star) : "");
}

TEST(RewardTest, TheTypeFollowsTheCodeName) {
    struct Case {
        std::string code;
        REWARD_TYPE type;
    } cases[] = {{"GOLD", REWARD_TYPE::RESOURCE},   {"MIDORI", REWARD_TYPE::HERO},
                 {"AUTO_MERGE", REWARD_TYPE::BUFF}, {"lisa", REWARD_TYPE::HERO},
                 {"", REWARD_TYPE::NONE},           {"GOLDEN", REWARD_TYPE::NONE},
                 {"NONE", REWARD_TYPE::NONE},       {"NOVICE3", REWARD_TYPE::HERO}};
    // The whole name has to match, so GOLDEN is not taken for GOLD, while lisa in lower case is
    // still a hero. Unknown and empty names give NONE.
    for (const Case& c : cases) EXPECT_EQ(Reward(c.code, 1).Type, c.type) << c.code;

    Reward r("GOLD", 5);
    // Changing the name must derive the type again, or the reward would remain a RESOURCE.
    r.SetCodeName("LISA");
    EXPECT_EQ(r.Type, REWARD_TYPE::HERO);
    EXPECT_EQ(Reward().Type, REWARD_TYPE::NONE);
}

// The rule is not symmetric, so the order of adding matters. LISA without a star followed by LISA
// with star 4 stays two entries; the other way round, the starless one joins the last LISA entry
// and leaves a single entry of 2 with star 4.
TEST(RewardListTest, EntriesMergeByCodeNameAndStar) {
    struct Case {
        const char* name;
        std::vector<Reward> added;
        std::vector<Entry> want;
    } cases[] = {
        {"quantities of one code add up",
         {Reward("GOLD", 100), Reward("GOLD", 50), Reward("GOLD", -30)},
         {{"GOLD", 120, std::nullopt}}},
        {"different stars stay apart",
         {Reward("LISA", 1, 5), Reward("LISA", 1, 6)},
         {{"LISA", 1, 5}, {"LISA", 1, 6}}},
        {"no star merges into the last entry of the code",
         {Reward("LISA", 1, 5), Reward("LISA", 1, 6), Reward("LISA", 2)},
         {{"LISA", 1, 5}, {"LISA", 3, 6}}},
        {"a star merges into the first entry with that star",
         {Reward("LISA", 1, 5), Reward("GOLD", 1), Reward("LISA", 4, 5)},
         {{"LISA", 5, 5}, {"GOLD", 1, std::nullopt}}},
        {"a star does not merge into an entry without one",
         {Reward("LISA", 1), Reward("LISA", 1, 4)},
         {{"LISA", 1, std::nullopt}, {"LISA", 1, 4}}},
        {"code names compare exactly",
         {Reward("GOLD", 1), Reward("gold", 1)},
         {{"GOLD", 1, std::nullopt}, {"gold", 1, std::nullopt}}},
    };
    for (const Case& c : cases) {
        RewardList list;
        for (const Reward& r : c.added) list.Add(r);
        EXPECT_EQ(Entries(list), c.want) << c.name;
        // The same through the list form.
        RewardList viaVector;
        viaVector.Add(c.added);
        EXPECT_EQ(Entries(viaVector), c.want) << c.name;
    }
}

TEST(RewardListTest, AddingKeepsCopiesSoListsNeverShareEntries) {
    Reward gold("GOLD", 10);
    RewardList a;
    a.Add(gold);
    a.Add(gold);
    // The second Add raised the list's own entry to 20; had the list kept a link to gold, this
    // would have changed too.
    EXPECT_EQ(gold.Quantity, 10);  // the argument is not changed

    RewardList b;
    b.Add("GEM", 1);
    b.Add(a);
    b.Add("GOLD", 5);
    EXPECT_EQ(Entries(b), (std::vector<Entry>{{"GEM", 1, std::nullopt}, {"GOLD", 25, std::nullopt}}));
    EXPECT_EQ(Entries(a), (std::vector<Entry>{{"GOLD", 20, std::nullopt}}));

    // Source and target are the same list here, so adding must cope with entries changing while
    // they are read: 1 becomes 2 and 25 becomes 50.
    b.Add(b);  // a list added to itself doubles
    EXPECT_EQ(Entries(b), (std::vector<Entry>{{"GEM", 2, std::nullopt}, {"GOLD", 50, std::nullopt}}));
}

TEST(RewardListTest, CloneMergesEntriesPutInDirectly) {
    RewardList list;
    // Writing to AllRewards bypasses the merging in Add, so GOLD is held twice. Clone joins them
    // as 3 + 4 = 7 at the first one's place, and the source keeps its three entries.
    list.AllRewards().emplace_back("GOLD", 3);
    list.AllRewards().emplace_back("GEM", 1);
    list.AllRewards().emplace_back("GOLD", 4);
    RewardList clone = list.Clone();
    EXPECT_EQ(Entries(clone), (std::vector<Entry>{{"GOLD", 7, std::nullopt}, {"GEM", 1, std::nullopt}}));
    EXPECT_EQ(list.Count(), 3u);
    clone.Clear();
    EXPECT_TRUE(clone.Empty());
}

TEST(RewardListTest, SignsAndScaling) {
    RewardList list;
    list.Add("GOLD", 5);
    list.Add("GEM", -3);
    // Forces the sign and does not flip it: 5 becomes -5, but -3 stays -3.
    list.ConvertToRemove();
    EXPECT_EQ(Entries(list), (std::vector<Entry>{{"GOLD", -5, std::nullopt}, {"GEM", -3, std::nullopt}}));
    list.ConvertToAdd();
    EXPECT_EQ(Entries(list), (std::vector<Entry>{{"GOLD", 5, std::nullopt}, {"GEM", 3, std::nullopt}}));

    struct Case {
        std::int64_t quantity;
        float factor;
        std::int64_t want;
    } cases[] = {
        {-3, 1.5f, -4},                        // -4.5 truncated toward zero
        {3, 1.5f, 4},                          //
        {(1 << 24) + 1, 1.5f, 3 * (1 << 23)},  // the operand is first a float
        {std::numeric_limits<std::int64_t>::max(), 2.0f, std::numeric_limits<std::int64_t>::max()},
        {7, std::numeric_limits<float>::quiet_NaN(), 0},
    };
    // 16777217 has no exact float and becomes 16777216, so 1.5 times it is 25165824. The largest
    // 64-bit value doubled is out of range and NaN has no integer value; converting either
    // directly is undefined in C++, hence the expected clamp and 0.
    for (const Case& c : cases) {
        RewardList one;
        one.Add("GOLD", c.quantity);
        one.Mutiply(c.factor);
        EXPECT_EQ(one.AllRewards()[0].Quantity, c.want) << c.quantity << " x " << c.factor;
    }

    // Only the quantity loses its sign; the star is kept.
    EXPECT_EQ(Reward("GEM", -9, 4).ToAbsReward(), Reward("GEM", 9, 4));
}

TEST(RewardListTest, TableRewardsConvertWithAZeroParameterAsNoStar) {
    // Were the 0 kept as a star, GOLD would come out with star 0 and not match the nullopt below.
    ConfigRewardList table = {{"GOLD", 100, 0}, {"LISA", 1, 4}, {"GOLD", 20, 0}, {"LISA", 2, 4}};
    RewardList list(table);
    EXPECT_EQ(Entries(list), (std::vector<Entry>{{"GOLD", 120, std::nullopt}, {"LISA", 3, 4}}));

    Reward pack(GameConst::REWARD_POWER_PACK[1]);
    EXPECT_EQ(pack, Reward("GEM", 800));
    EXPECT_EQ(pack.Type, REWARD_TYPE::RESOURCE);
}

TEST(RewardListTest, AJsonRoundTripKeepsTheStarAndRederivesTheType) {
    for (const Reward& r : {Reward("LISA", 2, 5), Reward("GOLD", -7)}) {
        nlohmann::json j = r;
        EXPECT_EQ(j.get<Reward>(), r) << j.dump();
    }
    // The type comes from the name GEM, and an absent Param reads as no star.
    nlohmann::json j = nlohmann::json::parse(R"({"CodeName":"GEM","Type":2,"Quantity":4})");
    Reward read = j.get<Reward>();
    EXPECT_EQ(read.Type, REWARD_TYPE::RESOURCE);
    EXPECT_FALSE(read.Param.has_value());
}

}  // namespace
