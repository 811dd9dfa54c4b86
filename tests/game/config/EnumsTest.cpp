/*
 * Pins the enumeration tables: how many names and values they hold, which number a name stands
 * for, and how text and numbers convert both ways. EnumFacts turns an enumeration type into plain
 * data through Facts, so a single loop over AllFacts can check many types. Later tests use the
 * typed templates for rules that samples cannot show, such as unbroken numbering or REWARD
 * mirroring RESOURCE and HERO. The last test covers the string helpers. Adding a member to a
 * listed enumeration means updating its count here, and often the bounds and offsets in the other
 * tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/config/enums/Enums.h"
#include "game/core/StringExtensions.h"

namespace {

// Facts about one enumeration, gathered through the generic API so one table
// covers all of them.
struct EnumFacts {
    std::string type;
    // This count and the samples are the expected side, typed in by hand; type, values and entries
    // are asked from the enum API.
    std::size_t names;   // names, aliases included
    std::size_t values;  // distinct values
    std::vector<std::pair<std::string, int>> samples;
    // A span does not own what it points to, so the entries must live as long as the static list
    // in AllFacts.
    std::span<const EnumEntry> entries;
};

// The type E is known only inside this call; afterwards the facts of different enumerations share
// one type and fit in one vector.
template <TableEnum E>
EnumFacts Facts(std::size_t names, std::vector<std::pair<std::string, int>> samples) {
    // The values follow the member order of EnumFacts. The two counts have the same type, so
    // swapping them would still compile.
    return {std::string(EnumTypeName<E>()), names, EnumCount<E>(), std::move(samples), EnumEntries<E>()};
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast is needed because tolower is undefined for negative values other than EOF, and a
    // plain char may be signed.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Member counts and a sample of names and values (every irregular spelling
// included) per enumeration.
const std::vector<EnumFacts>& AllFacts() {
    // Built once on the first call, so the returned reference stays valid for the rest of the run.
    // Counts include NONE and TOTAL: HERO runs from 0 to 42 and has 43 names. A count can also be
    // lower than the top value suggests: EVOLVE_LEVEL ends at 25 but has 23 names, because 1 to 3
    // are unused. IAP_PRODUCT has no newbiepack2, so newbiepack3 follows newbiepack1 directly as
    // 12.
    static const std::vector<EnumFacts> facts = {
        Facts<HERO>(43, {{"NONE", 0},
                         {"NOVICE1", 1},
                         {"NOVICE11", 11},
                         {"LISA", 12},
                         {"AGENT_K", 14},
                         {"BLACKHOLE", 17},
                         {"BLADEDANCER", 23},
                         {"REDEYES", 26},
                         {"V", 28},
                         {"FIRECAT", 35},
                         {"WARMACHINE", 38},
                         {"TUYU", 41},
                         {"TOTAL", 42}}),
        Facts<RESOURCE>(50, {{"GOLD", 1},
                             {"DIAMOND", 3},
                             {"THUNDER_POINT", 5},
                             {"FIRE_POINT", 6},
                             {"WATER_POINT", 7},
                             {"WOOD_POINT", 8},
                             {"EVO_STONE", 9},
                             {"MOJO", 10},
                             {"HIRE_TICKET_POUCH", 16},
                             {"MISSION_CARD_1", 23},
                             {"NEWBIE_COIN", 30},
                             {"DRONE3", 33},
                             {"WATER_POINT_BOX", 39},
                             {"ELEMENT_POINT_SELECT_500K", 42},
                             {"ELEMENT_POINT_SELECT_2M", 44},
                             {"SILVER_TOKEN", 47},
                             {"ELEMENT_POINT_SELECT_100K", 48},
                             {"TOTAL", 49}}),
        Facts<REWARD>(91, {{"NONE", 0},
                           {"GOLD", 1},
                           {"ELEMENT_POINT_SELECT_100K", 48},
                           {"NOVICE1", 49},
                           {"LISA", 60},
                           {"TUYU", 89},
                           {"TOTAL", 90}}),
        Facts<REWARD_TYPE>(5, {{"RESOURCE", 1}, {"HERO", 2}, {"DRONE", 3}, {"BUFF", 4}}),
        Facts<BUFF>(11, {{"AUTO_CLAIM_SUPPLY", 3},
                         {"INCREASE_PRODUCT_TIER_1_PREMIUM", 5},
                         {"PREMIUM_RETURN_REWARD", 9},
                         {"TOTAL", 10}}),
        Facts<ELEMENT>(7, {{"NONE", 0},
                           {"NORMAL", 0},
                           {"THUNDER", 1},
                           {"WOOD", 2},
                           {"FIRE", 3},
                           {"WATER", 4},
                           {"TOTAL", 5}}),
        Facts<ZONE>(6, {{"THUNDER", 1}, {"WOOD", 2}, {"FIRE", 3}, {"WATER", 4}, {"TOTAL", 5}}),
        Facts<RARITY>(5, {{"NONE", -1}, {"COMMON", 0}, {"LEGENDARY", 3}}),
        Facts<RARITY_LEVEL>(15, {{"NOVICE1", 1}, {"NOVICE11", 11}, {"RARE", 12}, {"LEGENDARY", 14}}),
        Facts<HERO_BOX_TYPE>(6, {{"RARE_LEGEND", 4}, {"EPIC_LEGEND", 5}}),
        Facts<EVOLVE_LEVEL>(
            23, {{"NONE", 0}, {"STAR4", 4}, {"STAR7", 7}, {"SUPER_EVO1_1", 8}, {"SUPER_EVO6_3", 25}}),
        Facts<UPGRADE_TYPE>(23, {{"HP_BASE", 3},
                                 {"ARMOR_NEGATION1", 9},
                                 {"EXTRA_DMG1", 11},
                                 {"EXTRA_DMG2", 19},
                                 {"ATK_BASE2", 20},
                                 {"HP_BASE2", 22}}),
        Facts<QUEST_TYPE>(5, {{"Daily", 1}, {"ChainQuest", 3}, {"Achievement", 4}}),
        Facts<QUEST_TEMPLATE>(
            11, {{"WeeklyMission57", 2}, {"WeeklyMission46", 7}, {"NewbieQuest", 9}, {"TOTAL", 10}}),
        Facts<QUEST>(327, {{"Daily1", 1},
                           {"Daily23", 23},
                           {"Achievement1", 24},
                           {"Achievement22", 45},
                           {"ChainQuest0_Stage0", 46},
                           {"ChainQuest0_Stage9", 55},
                           {"ChainQuest1_Stage0", 56},
                           {"ChainQuest1_Stage10", 66},
                           {"ChainQuest2_Stage0", 67},
                           {"ChainQuest2_Stage13", 80},
                           {"ChainQuest3_Stage0", 81},
                           {"ChainQuest3_Stage13", 94},
                           {"ChainQuest4_Stage0", 95},
                           {"ChainQuest4_Stage14", 109},
                           {"ChainQuest5_Stage0", 110},
                           {"ChainQuest12_Stage0", 222},
                           {"ChainQuest12_Stage15", 237},
                           {"WeeklyDrone1", 238},
                           {"WeeklyDrone8", 245},
                           {"WeeklyMission57_1", 246},
                           {"WeeklyMission57_8", 253},
                           {"WeeklyDroneByLevel1", 254},
                           {"WeeklyDroneByLevel12", 265},
                           {"WeeklyReturn1", 266},
                           {"WeeklyReturn8", 273},
                           {"WeeklyCombine1", 274},
                           {"WeeklyCombine8", 281},
                           {"WeeklyCollectEpic1", 282},
                           {"WeeklyCollectEpic8", 289},
                           {"WeeklyMission46_1", 290},
                           {"WeeklyMission46_8", 297},
                           {"WeeklyCollectLegend1", 298},
                           {"WeeklyCollectLegend7", 304},
                           {"NewbieQuest1", 305},
                           {"NewbieQuest21", 325},
                           {"TOTAL", 326}}),
        Facts<QUEST_ACTION>(55, {{"COMBINE_NOVICE", 1},
                                 {"RETURN", 3},
                                 {"COMPLETE_SEARCH", 5},
                                 {"COLLECT_ALPHABET", 9},
                                 {"PASS_TRAINING_STAGE", 22},
                                 {"DISMISS", 25},
                                 {"LEVELUP_HERO", 27},
                                 {"UPGRADE_HERO", 28},
                                 {"START_MISSION_7", 33},
                                 {"WEEKLY_MISSION_46", 35},
                                 {"SEND_DRONE_1", 37},
                                 {"WEEKLY_DRONE_BY_LEVEL", 40},
                                 {"COMBINE_NOVICE10", 42},
                                 {"COMBINE_NOVICE8", 46},
                                 {"UPGRADE_HERO_500ABOVE", 48},
                                 {"UPGRADE_HERO_EPIC5", 51},
                                 {"EVOLVE_LISA", 52},
                                 {"NEWBIE_QUEST", 53},
                                 {"COMBINE_NOVICE11", 54}}),
        Facts<SHOP_PACK>(224, {{"DiamondPack1", 1},
                               {"GemPack1", 7},
                               {"GoldPack1Ruby", 13},
                               {"GoldPack2Ruby", 14},
                               {"HeroPack1", 17},
                               {"HeroPack6", 22},
                               {"HeroPack1Ruby", 23},
                               {"HeroPack2Ruby", 24},
                               {"MonthlyAutoPlayPack", 25},
                               {"PremiumSubPack", 27},
                               {"NoviceTradePack1", 28},
                               {"BattlePassPack1", 40},
                               {"Drone1", 47},
                               {"HireTicket", 50},
                               {"MissionCard3", 53},
                               {"BlackMarket_NovicePiece1", 54},
                               {"BlackMarket_MissionCard21", 92},
                               {"BlackMarket_Drone1", 111},
                               {"BlackMarket_Drone21", 131},
                               {"BlackMarket_Novice10_1", 132},
                               {"BlackMarket_Novice11_6", 143},
                               {"BlackMarket_ExpertPiece7", 144},
                               {"BlackMarket_ExpertPiece18", 155},
                               {"BlackMarket_Legend3", 164},
                               {"Daily_Pack1", 165},
                               {"Monthly_Pack5", 181},
                               {"Newbie_Trade8", 189},
                               {"DailyBonus_Pack1", 190},
                               {"PowerUp_Pack9", 201},
                               {"Newbie_Pack7", 208},
                               {"Sale_Legend1", 209},
                               {"Sale_Levelup40", 212},
                               {"Sale_Levelup40_2", 213},
                               {"Sale_Levelup60_2", 215},
                               {"Sale_Levelup150", 218},
                               {"Token_Pack1", 219},
                               {"Token_Pack4", 222},
                               {"TOTAL", 223}}),
        Facts<SHOP_TAB>(19, {{"BP_TRADE", 8}, {"POWERUP_PACK", 15}, {"TOKEN_TRADE", 18}}),
        Facts<SHOP_LIMITED>(3, {{"DAYLY", 0}, {"WEEKLY", 1}, {"MONTHLY", 2}}),
        Facts<IAP_PRODUCT>(18, {{"diamondpack1", 1},
                                {"diamondpack6", 6},
                                {"monthlysubpack", 7},
                                {"dailybonuspack", 10},
                                {"newbiepack1", 11},
                                {"newbiepack3", 12},
                                {"newbiepack7", 16},
                                {"battlepass", 17}}),
        Facts<DATA_KEY>(23, {{"RESOURCE_DATA", 1},
                             {"DRONESEARCH_DATA", 10},
                             {"LOG_DATA", 17},
                             {"PUSH_NOTIFICATION_DATA", 18},
                             {"RECRUITMENT_DATA", 22}}),
        Facts<SETTING>(8, {{"BGM", 0}, {"AFK", 2}, {"NOVICE_BULLET", 5}, {"ALL", 7}}),
        Facts<LANGUAGE>(5, {{"English", 0}, {"Vietnamese", 1}, {"Japanese", 2}, {"TOTAL", 3}, {"NONE", 4}}),
        Facts<SCENE_INDEX>(5, {{"SPLASH", 0}, {"ELEMENT", 3}, {"PREVIEW", 4}}),
        Facts<MODE_PLAY>(3, {{"NORMAL_MODE", 0}, {"ELEMENT_MODE", 2}}),
        Facts<REASON_FAIL_SCENE>(3, {{"NONE", -1}, {"TIME_OUT", 0}, {"PLAYER_DIE", 1}}),
        Facts<ACADEMY_RESEARCH>(
            14, {{"TIER2_DISPATCH_CHANCE", 5}, {"SKIP_LEVEL_AFTER_RETURN", 12}, {"TOTAL", 13}}),
        Facts<ACADEMY_TYPE>(4, {{"ADVENTURE_RESEARCH", 3}}),
        Facts<PRODUCT_BOOST_TYPE>(4, {{"ADS", 1}, {"TICKET", 3}}),
        Facts<AUTO_PLAY_TYPE>(5, {{"IAP", 3}, {"IAP_PERMANENT", 4}}),
        Facts<DRONE>(4, {{"DRONE1", 1}, {"DRONE3", 3}}),
        Facts<COMMANDER>(5, {{"NONE", -1}, {"Zero", 0}, {"Two", 2}, {"TOTAL", 3}}),
        Facts<CHECKIN_REWARD_STATE>(4, {{"Normal", 0}, {"Lock", 1}, {"Claimed", 3}}),
        Facts<CLAIM_STATE>(4, {{"LOCKED_CLAIMABLE", 2}, {"CLAIMED", 3}}),
        Facts<STATUS_ALPHABET>(3, {{"LOCK", 0}, {"CLAIMED", 2}}),
        Facts<STATE_TRAINING>(4, {{"CHOOSE_LEVEL", 0}, {"END_BATTLE", 3}}),
        Facts<STATE_ELEMENT>(4, {{"CHOOSE_STAGE", 0}, {"END_BATTLE", 3}}),
    };
    return facts;
}

TEST(Enums, CountsNamesAndValuesMatchTheTables) {
    for (const EnumFacts& f : AllFacts()) {
        // Adds the enumeration's name to every failure in this pass of the loop, which the bare
        // numbers would not reveal.
        SCOPED_TRACE(f.type);
        // Compares the table's length with the hand-typed count, so a member added or dropped
        // without updating AllFacts fails here.
        EXPECT_EQ(f.entries.size(), f.names);
        // Only ELEMENT has an alias; anywhere else a shared value is a typo in a table.
        EXPECT_EQ(f.values, f.type == "ELEMENT" ? f.names - 1 : f.names);
        for (const auto& sample : f.samples) {
            const std::string& name = sample.first;
            // The search is case-sensitive, unlike parsing, so the samples also pin the exact
            // spelling of the names.
            auto it = std::find_if(f.entries.begin(), f.entries.end(),
                                   [&](const EnumEntry& e) { return e.name == name; });
            // Must be fatal, since the next line dereferences the iterator. It ends the whole
            // test, so enumerations further down the list stay unchecked in that run.
            ASSERT_NE(it, f.entries.end()) << name;
            EXPECT_EQ(it->value, sample.second) << name;
        }
        // Names are unique even ignoring case, so case-insensitive parsing is unambiguous.
        std::set<std::string> lowered;
        // insert reports false in second when the lowered name is already in the set, which marks
        // the later of two clashing names.
        for (const EnumEntry& e : f.entries) EXPECT_TRUE(lowered.insert(Lower(e.name)).second) << e.name;
    }
}

TEST(Enums, ValuesAreContiguousWhereTheTablesNumberInOrder) {
    // These tables are written "in order from 0" or as explicit runs; a gap or
    // overlap means a member was dropped or duplicated.
    auto contiguous = [](auto values, int first, int last) {
        std::vector<int> got;
        for (auto v : values) got.push_back(EnumToInt(v));
        std::vector<int> want;
        for (int i = first; i <= last; ++i) want.push_back(i);
        return got == want;
    };
    // Each upper bound is the enumeration's name count less one, as numbering starts at 0: HERO
    // has 43 names and ends at 42. Both NONE and TOTAL are part of the run.
    EXPECT_TRUE(contiguous(EnumValues<HERO>(), 0, 42));
    EXPECT_TRUE(contiguous(EnumValues<RESOURCE>(), 0, 49));
    EXPECT_TRUE(contiguous(EnumValues<REWARD>(), 0, 90));
    EXPECT_TRUE(contiguous(EnumValues<QUEST>(), 0, 326));
    EXPECT_TRUE(contiguous(EnumValues<QUEST_ACTION>(), 0, 54));
    EXPECT_TRUE(contiguous(EnumValues<SHOP_PACK>(), 0, 223));
    EXPECT_TRUE(contiguous(EnumValues<DATA_KEY>(), 0, 22));
}

TEST(Enums, QuestChainsHaveTheirStepCounts) {
    // Steps per quest chain, indexed by chain number. They add up to 192.
    const int steps[13] = {10, 11, 14, 14, 15, 16, 16, 16, 16, 16, 16, 16, 16};
    // ChainQuest0_Stage0 is 46, right after Achievement22 at 45. From here on, next holds the
    // number that the coming chain must start with.
    int next = 46;
    for (int k = 0; k < 13; ++k) {
        SCOPED_TRACE(k);
        std::string prefix = "ChainQuest" + std::to_string(k) + "_Stage";
        QUEST first{}, last{}, beyond{};
        // Fatal, because the number comparisons below mean nothing if the names do not parse.
        ASSERT_TRUE(EnumTryParse(prefix + "0", first));
        ASSERT_TRUE(EnumTryParse(prefix + std::to_string(steps[k] - 1), last));
        // Stage numbers start at 0, so the step count itself is the first number that must not
        // exist. This catches a chain that has grown without its entry in steps being changed.
        EXPECT_FALSE(EnumTryParse(prefix + std::to_string(steps[k]), beyond));
        EXPECT_EQ(EnumToInt(first), next);
        // For chain 1, next is 56 and there are 11 steps, so the last stage must be 66.
        EXPECT_EQ(EnumToInt(last), next + steps[k] - 1);
        next += steps[k];
    }
    // 46 plus the 192 steps is 238, so the chains must end exactly where the weekly quests begin,
    // with no number between them.
    EXPECT_EQ(next, EnumToInt(QUEST::WeeklyDrone1));
}

// REWARD repeats the members of RESOURCE and then those of HERO under one numbering, and the pairs
// are matched by name.
TEST(Enums, RewardMirrorsResourceAndHeroNumbering) {
    // Leaves out NONE and TOTAL, whose numbers do not follow the rule: TOTAL is 49 in RESOURCE but
    // 90 in REWARD.
    for (RESOURCE r : EnumValuesBeforeTotal<RESOURCE>()) {
        REWARD w{};
        ASSERT_TRUE(EnumTryParse(EnumName(r), w)) << EnumName(r);
        // The resources come first in REWARD, so their numbers 1 to 48 carry over unchanged.
        EXPECT_EQ(EnumToInt(w), EnumToInt(r)) << EnumName(r);
    }
    for (HERO h : EnumValuesBeforeTotal<HERO>()) {
        REWARD w{};
        ASSERT_TRUE(EnumTryParse(EnumName(h), w)) << EnumName(h);
        // Heroes follow the 48 resources, so NOVICE1 moves from 1 to 49 and TUYU from 41 to 89. A
        // new RESOURCE member before TOTAL would shift this offset as well as the REWARD table.
        EXPECT_EQ(EnumToInt(w), EnumToInt(h) + 48) << EnumName(h);
    }
    // The same offset seen from the other side, with literal numbers: 49 - 48 = 1 and 60 - 48 =
    // 12, which is LISA.
    EXPECT_EQ(EnumName(EnumFromInt<REWARD>(49)), "NOVICE1");
    EXPECT_EQ(EnumName(EnumFromInt<REWARD>(60)), "LISA");
}

// Each of the six groups has three steps, and they continue right after STAR7 at 7.
TEST(Enums, EvolveLevelSuperStepsFollowTheFormula) {
    for (int g = 1; g <= 6; ++g)
        for (int s = 1; s <= 3; ++s) {
            std::string name = "SUPER_EVO" + std::to_string(g) + "_" + std::to_string(s);
            EVOLVE_LEVEL e{};
            ASSERT_TRUE(EnumTryParse(name, e)) << name;
            // The first step, g = 1 and s = 1, gives 4 + 3 + 1 = 8; the last, g = 6 and s = 3,
            // gives 4 + 18 + 3 = 25.
            EXPECT_EQ(EnumToInt(e), 4 + 3 * g + s) << name;
        }
}

TEST(Enums, ParsingIgnoresCaseAndFallsBackToNone) {
    EXPECT_EQ(EnumParse<HERO>("lisa"), HERO::LISA);
    EXPECT_EQ(EnumParse<HERO>("Agent_k"), HERO::AGENT_K);
    // Case is ignored in both directions: here the table's own names are in lower case and the
    // text is in capitals.
    EXPECT_EQ(EnumParse<IAP_PRODUCT>("DIAMONDPACK3"), IAP_PRODUCT::diamondpack3);
    EXPECT_EQ(EnumParse<LANGUAGE>("japanese"), LANGUAGE::Japanese);
    // Spaces around a name are dropped before matching, unlike in IsRewardCodeName, which refuses
    // "GOLD " with its trailing space.
    EXPECT_EQ(EnumParse<RESOURCE>("  gold "), RESOURCE::GOLD);
    // A member's number parses; a number that is no member does not.
    EXPECT_EQ(EnumParse<HERO>("12"), HERO::LISA);
    // A minus sign is accepted when the negative number belongs to a member; "-5" below fails
    // because no member has it.
    EXPECT_EQ(EnumParse<RARITY>("-1"), RARITY::NONE);
    EXPECT_EQ(EnumParse<RARITY>("2"), RARITY::EPIC);
    // Each text must be wrong for HERO, IAP_PRODUCT and LANGUAGE alike, as the loop tries all
    // three. A plain "12" would not do, being LISA. The list covers blanks, a name one letter too
    // long or short, numbers outside the tables, malformed numbers, two names joined by a comma,
    // and the name missing between newbiepack1 and newbiepack3.
    for (std::string_view bad :
         {"", "   ", "LISAA", "LIS", "99", "-5", "+-1", "1e3", "12abc", "GOLD,GEM", "newbiepack2"}) {
        SCOPED_TRACE(std::string(bad));
        EXPECT_EQ(EnumParse<HERO>(bad), HERO::NONE);
        EXPECT_EQ(EnumParse<IAP_PRODUCT>(bad), IAP_PRODUCT::NONE);
        // Starts from a member that is neither NONE nor 0, so a failed parse that still wrote a
        // default would be noticed.
        LANGUAGE lang = LANGUAGE::Vietnamese;
        EXPECT_FALSE(EnumTryParse(bad, lang));
        EXPECT_EQ(lang, LANGUAGE::Vietnamese);  // untouched on failure
    }
    // NONE is not always 0.
    EXPECT_EQ(EnumParse<LANGUAGE>("Klingon"), LANGUAGE::NONE);
    EXPECT_EQ(EnumToInt(EnumParse<COMMANDER>("x")), -1);
    // Enumerations without NONE take an explicit fallback.
    EXPECT_EQ(EnumParse("unknown", SCENE_INDEX::MAIN), SCENE_INDEX::MAIN);
    // A text that does match wins over the fallback. DAYLY is the table's spelling and has to be
    // used as it stands.
    EXPECT_EQ(EnumParse("dayly", SHOP_LIMITED::MONTHLY), SHOP_LIMITED::DAYLY);
}

TEST(Enums, AliasPrintsFirstNameAndBothParse) {
    // Both names are the number 0, so the compiler cannot tell them apart and code cannot treat
    // them as two cases.
    EXPECT_EQ(ELEMENT::NONE, ELEMENT::NORMAL);
    // A number leads back to one name only, the first in the table, so printing and parsing again
    // turns "NORMAL" into "NONE".
    EXPECT_EQ(EnumName(ELEMENT::NORMAL), "NONE");
    EXPECT_EQ(EnumParse<ELEMENT>("normal"), ELEMENT::NORMAL);
    EXPECT_EQ(EnumParse<ELEMENT>("NONE"), ELEMENT::NONE);
    // Seven names but six values, because the shared 0 is listed once.
    EXPECT_EQ(EnumValues<ELEMENT>().size(), 6u);
}

TEST(Enums, NumbersOutsideTheTableAreReportedNotInvented) {
    bool ok = true;
    // The optional flag tells a real NONE from a fallback, which the returned value alone cannot
    // do.
    EXPECT_EQ(EnumFromInt<HERO>(41, &ok), HERO::TUYU);
    EXPECT_TRUE(ok);
    // 43 is the first number after TOTAL at 42.
    EXPECT_EQ(EnumFromInt<HERO>(43, &ok), HERO::NONE);
    EXPECT_FALSE(ok);
    // The fallback is the member called NONE, here number 4, and not whichever member is lowest.
    EXPECT_EQ(EnumFromInt<LANGUAGE>(-1, &ok), LANGUAGE::NONE);
    EXPECT_FALSE(ok);
    EXPECT_EQ(EnumFromInt<SHOP_LIMITED>(7, &ok), SHOP_LIMITED::DAYLY);  // no NONE: first member
    EXPECT_FALSE(ok);
    // The check must take the number at full width: cut to 32 bits, 2^32 becomes 0 and would pass
    // as NONE.
    EXPECT_FALSE(EnumIsDefined<HERO>(std::int64_t{1} << 32));  // no wrap-around to 0
    // NONE is 0 and STAR4 is 4, so lying between the lowest and highest value is not enough; the
    // number itself must be in the table.
    EXPECT_FALSE(EnumIsDefined<EVOLVE_LEVEL>(2));              // the gap below STAR4
    EXPECT_TRUE(EnumIsDefined<EVOLVE_LEVEL>(4));
    // RARITY begins below zero with NONE at -1, so negative numbers cannot be refused outright.
    EXPECT_TRUE(EnumIsDefined<RARITY>(-1));
    // A value without a member prints as its number, so a log or message still shows what was
    // stored.
    EXPECT_EQ(EnumName(static_cast<HERO>(-7)), "-7");
    EXPECT_EQ(EnumName(static_cast<EVOLVE_LEVEL>(3)), "3");
    // Formatting an enum directly follows the same rule as EnumName: the name where there is one,
    // otherwise the number.
    EXPECT_EQ(fmt::format("{}/{}", QUEST::NewbieQuest21, static_cast<DRONE>(9)), "NewbieQuest21/9");
}

TEST(Enums, IterationUpToTotalSkipsNoneAndTotal) {
    auto heroes = EnumValuesBeforeTotal<HERO>();
    // HERO's 43 names less NONE and TOTAL.
    ASSERT_EQ(heroes.size(), 41u);
    EXPECT_EQ(heroes.front(), HERO::NOVICE1);
    EXPECT_EQ(heroes.back(), HERO::TUYU);
    // LANGUAGE numbers NONE after TOTAL, and it must still be left out, while English is kept
    // although it is 0.
    auto langs = EnumValuesBeforeTotal<LANGUAGE>();
    EXPECT_EQ(std::vector<LANGUAGE>(langs.begin(), langs.end()),
              (std::vector<LANGUAGE>{LANGUAGE::English, LANGUAGE::Vietnamese, LANGUAGE::Japanese}));
    // COMMANDER has NONE at -1, so Zero is an ordinary member and must stay in the list. Skipping
    // the value 0 instead of NONE would lose it.
    auto commanders = EnumValuesBeforeTotal<COMMANDER>();
    EXPECT_EQ(std::vector<COMMANDER>(commanders.begin(), commanders.end()),
              (std::vector<COMMANDER>{COMMANDER::Zero, COMMANDER::One, COMMANDER::Two}));
    // Of the six distinct values, 0 and TOTAL at 5 fall away, which leaves 1 to 4.
    EXPECT_EQ(EnumValuesBeforeTotal<ELEMENT>().size(), 4u);  // the alias NORMAL is NONE
}

TEST(StringExtensions, ToEnumAndCodeNameParts) {
    EXPECT_EQ(StringExtensions::ToEnum<HERO>("lisa"), HERO::LISA);
    // Unknown text gives NONE without any report, so a caller cannot tell it from the text "NONE".
    EXPECT_EQ(StringExtensions::ToEnum<HERO>("not a hero"), HERO::NONE);
    EXPECT_EQ(StringExtensions::ToEnum<BUFF>("auto_merge"), BUFF::AUTO_MERGE);
    EXPECT_EQ(StringExtensions::ToEnum<DRONE>(""), DRONE::NONE);

    // Text, expected prefix and expected content. The split is at the first underscore, so the
    // content keeps later ones, as in POINT_SELECT_1M. An underscore at either end leaves that
    // side empty. Without an underscore both parts are empty: "GOLD" is not its own prefix.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"GOLD_BOX", "GOLD", "BOX"},
        {"ELEMENT_POINT_SELECT_1M", "ELEMENT", "POINT_SELECT_1M"},
        {"_x", "", "x"},
        {"x_", "x", ""},
        {"GOLD", "", ""},
        {"", "", ""},
    };
    for (const auto& [text, prefix, content] : cases) {
        EXPECT_EQ(StringExtensions::GetPrefix(text), prefix) << text;
        EXPECT_EQ(StringExtensions::GetContent(text), content) << text;
    }

    // Whatever the number, the text must be the same as std::to_string gives, including the minus
    // sign of -1.
    for (int n : {0, 7, 199, 200, -1, 123456})
        EXPECT_EQ(StringExtensions::ToStringLookup(n), std::to_string(n));
}

}  // namespace
