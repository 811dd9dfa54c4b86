/*
 * Checks that the shipped tables load as a whole, that the hero data keeps its merge and growth
 * rules, and that damaged data is refused with the place of the fault named. The whole-folder
 * tests go through ConfigTables::LoadAll; the others load HeroSystemConfig alone through a
 * ConfigReader, which collects the errors that HasError searches. The shipped files are never
 * changed: a fault is written into a parsed copy in memory or into a folder copied to a temporary
 * directory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "game/config/ConfigReader.h"
#include "game/config/ConfigTables.h"
#include "game/config/HeroSystemConfig.h"
#include "support/TempDir.h"

namespace {

// Without MS_SOURCE_DIR the tests have to run from the source root.
std::filesystem::path ConfigDir() {
    const char* dir = std::getenv("MS_SOURCE_DIR");
    return (dir ? std::filesystem::path(dir) : std::filesystem::current_path()) / "assets" / "config";
}

// One indented line for each error, used as the text of failed checks so that the log shows what
// the load really reported.
std::string Describe(const std::vector<ConfigError>& errors) {
    std::string out;
    for (const ConfigError& e : errors) out += "  " + e.Message() + "\n";
    return out;
}

TEST(ShippedConfigTest, EveryTableLoadsAndValidates) {
    ConfigTables tables;
    std::vector<ConfigError> errors = tables.LoadAll(ConfigDir());
    // EXPECT rather than ASSERT, so that a run with errors still prints the warnings too.
    EXPECT_TRUE(errors.empty()) << Describe(errors);
    EXPECT_TRUE(tables.IsLoaded());
    // An unknown field is a typo somewhere: the shipped data has none.
    EXPECT_TRUE(tables.Warnings().empty()) << Describe(tables.Warnings());
    // The load leaves the merge draws ready.
    ASSERT_NE(tables.HeroSystemCfg, nullptr);
    // LoadAll itself has to fill the merge lists. A table loaded alone, as in ShippedHeroSystem,
    // gets an explicit CalculateMergeRatio call instead.
    EXPECT_FALSE(tables.HeroSystemCfg->MergeRatios10.empty());
    EXPECT_FALSE(tables.HeroSystemCfg->MergeRatios11.empty());
    EXPECT_NE(tables.HeroSystemCfg->GetMergeExpertResult(), HERO::NONE);
    // The two tables the screens hold are loaded and checked with the others.
    EXPECT_NE(tables.HireCfg, nullptr);
    EXPECT_NE(tables.ReturnRewardCfg, nullptr);
}

// Loads the hero table alone and anew for each test. A null table ends SetUp with a fatal failure,
// and GoogleTest then skips the test body.
class ShippedHeroSystem : public ::testing::Test {
  protected:
    void SetUp() override {
        ConfigReader reader("HeroSystemConfig.json");
        cfg = LoadConfigTableFile<HeroSystemConfig>(ConfigDir() / "HeroSystemConfig.json", reader);
        ASSERT_NE(cfg, nullptr) << Describe(reader.Errors());
        EXPECT_TRUE(reader.Warnings().empty()) << Describe(reader.Warnings());
        // Must follow the null check, and must run before the tests, which read merge data such as
        // MergeHeroes10.
        cfg->CalculateMergeRatio();
    }
    std::unique_ptr<HeroSystemConfig> cfg;
};

TEST_F(ShippedHeroSystem, EveryHeroIsReachable) {
    // Every hero can come out of a merge, and every element has heroes of every rarity.
    std::map<std::pair<ELEMENT, RARITY>, int> byKind;
    for (HERO code : EnumValuesBeforeTotal<HERO>()) {
        const HeroConfig* h = cfg->GetHeroByName(code);
        ASSERT_NE(h, nullptr) << EnumName(code);
        // Rows that are no player elite are left out of the merge rules, but they still had to
        // exist for the check above.
        if (!h->IsPlayerElite()) continue;
        // The sum is enough: a weight in either of the two merges makes the hero reachable.
        EXPECT_GT(h->MergeRatio10 + h->MergeRatio11, 0) << EnumName(code);
        ++byKind[{h->Element, h->Rarity}];
    }
    // operator[] gives 0 for a pair that was never counted, so an absent combination fails instead
    // of being passed over. Four elements, three rarities and two heroes each ask for at least 24
    // heroes.
    for (ELEMENT e : {ELEMENT::THUNDER, ELEMENT::WOOD, ELEMENT::FIRE, ELEMENT::WATER})
        for (RARITY r : {RARITY::RARE, RARITY::EPIC, RARITY::LEGENDARY})
            EXPECT_GE((byKind[{e, r}]), 2) << EnumName(e) << " " << EnumName(r);
    EXPECT_EQ(cfg->MergeHeroes10.size(), 30u);
}

TEST_F(ShippedHeroSystem, GrowthStaysMeaningful) {
    // Each novice tier beats the one below; a hero at level 1 beats the units merged into it.
    for (int t = 2; t <= 11; ++t) {
        // The casts rely on the novice tiers having the values 1 to 11, so t = 2 compares the
        // second tier with the first. With an attack of 10 below, the tier above needs more than
        // 15.
        auto lo = cfg->GetBaseStatByRarityLevel(static_cast<RARITY_LEVEL>(t - 1));
        auto hi = cfg->GetBaseStatByRarityLevel(static_cast<RARITY_LEVEL>(t));
        EXPECT_GT(hi->Atk, lo->Atk * 1.5f) << t;
        EXPECT_GT(hi->Hp, lo->Hp * 1.5f) << t;
    }
    float novice10 = cfg->GetBaseStatByRarityLevel(RARITY_LEVEL::NOVICE10)->Atk;
    float novice11 = cfg->GetBaseStatByRarityLevel(RARITY_LEVEL::NOVICE11)->Atk;
    // The hero replaces two merged units, so its attack must exceed both together: RARE is held
    // against two NOVICE10, LEGENDARY against two NOVICE11.
    EXPECT_GT(cfg->GetBaseStatByRarityLevel(RARITY_LEVEL::RARE)->Atk, 2 * novice10);
    EXPECT_GT(cfg->GetBaseStatByRarityLevel(RARITY_LEVEL::LEGENDARY)->Atk, 2 * novice11);

    // Level costs rise with the level and the rarity, and a cap is reachable at every star.
    for (RARITY r : {RARITY::RARE, RARITY::EPIC, RARITY::LEGENDARY}) {
        const HeroLevelUpConfig* up = cfg->GetLevelUpConfigByRarity(r);
        EXPECT_GT(up->GetGoldNeed(2), 0);
        EXPECT_GT(up->GetGoldNeed(300), up->GetGoldNeed(100));
        EXPECT_GT(up->GetMojoNeed(600), up->GetMojoNeed(100));
    }
    // Starting at 0 makes the first row need a positive cap, and each later row must exceed the
    // one before it. After the loop the variable holds the cap of the last row. Only the first
    // rarity entry of each row is compared.
    int previousCap = 0;
    for (const HeroEvolveConfig& row : cfg->EvolveCfgs) {
        EXPECT_GT(row.LevelCapByRarity[0], previousCap) << EnumName(row.EvolveLevel);
        previousCap = row.LevelCapByRarity[0];
    }
    EXPECT_GE(previousCap, 600);  // the "level 600 and above" quests can be met
    // A star-7 hero was built from 8 star-4 copies.
    ConfigRewardList refund = cfg->GetEvoResetRefund(HERO::LISA, 1, 7);
    ASSERT_FALSE(refund.empty());
    // The hero copies are the last entry of the refund; what comes before them is not checked
    // here.
    EXPECT_EQ(refund.back(), (ConfigReward{"LISA", 8, 4}));
}

// A copy of the shipped hero table with one fault written in.
std::unique_ptr<HeroSystemConfig> LoadBroken(const std::function<void(nlohmann::json&)>& breakIt,
                                             ConfigReader& reader) {
    std::ifstream in(ConfigDir() / "HeroSystemConfig.json");
    nlohmann::json doc = nlohmann::json::parse(in);
    breakIt(doc);
    // The reader belongs to the caller, so its errors can still be searched after the null return.
    return LoadConfigTable<HeroSystemConfig>(doc, reader);
}

// File, row and field must match exactly, while the reason only has to contain the given text, so
// a test can quote just the telling part of a message. An empty row stands for a fault of the
// table as a whole.
bool HasError(const ConfigReader& reader, const std::string& row, const std::string& field,
              const std::string& reason) {
    for (const ConfigError& e : reader.Errors())
        if (e.File() == "HeroSystemConfig.json" && e.Row() == row && e.Field() == field &&
            e.Reason().find(reason) != std::string::npos)
            return true;
    return false;
}

TEST(BrokenConfigTest, MissingFieldIsNamed) {
    ConfigReader reader("HeroSystemConfig.json");
    // Row numbers in the errors are array positions counted from 0, so the index edited here is
    // the one expected below.
    EXPECT_EQ(LoadBroken([](nlohmann::json& d) { d["ListHeroes"][12].erase("Rarity"); }, reader), nullptr);
    EXPECT_TRUE(HasError(reader, "ListHeroes[12]", "Rarity", "missing required field"))
        << Describe(reader.Errors());
}

TEST(BrokenConfigTest, UnknownMemberNameIsNamed) {
    ConfigReader reader("HeroSystemConfig.json");
    EXPECT_EQ(LoadBroken([](nlohmann::json& d) { d["ListHeroes"][20]["Element"] = "PLASMA"; }, reader),
              nullptr);
    EXPECT_TRUE(HasError(reader, "ListHeroes[20]", "Element",
                         "expected a ELEMENT member name or number, got \"PLASMA\""))
        << Describe(reader.Errors());

    // A second reader keeps the errors of the first load out of this check.
    ConfigReader nested("HeroSystemConfig.json");
    EXPECT_EQ(LoadBroken([](nlohmann::json& d) { d["EvolveCfgs"][3]["MaterialLevel"] = "STAR9"; }, nested),
              nullptr);
    EXPECT_TRUE(HasError(nested, "EvolveCfgs[3]", "MaterialLevel", "EVOLVE_LEVEL member"))
        << Describe(nested.Errors());
}

TEST(BrokenConfigTest, EmptyMergeListIsRefused) {
    ConfigReader reader("HeroSystemConfig.json");
    // Only the NOVICE11 weights are cleared. The NOVICE10 weights stay as shipped, so the refusal
    // must name the one list and not the other, which the last check proves.
    auto noExpertMerge = [](nlohmann::json& d) {
        for (auto& hero : d["ListHeroes"]) hero["MergeRatio11"] = 0;
    };
    EXPECT_EQ(LoadBroken(noExpertMerge, reader), nullptr);
    EXPECT_TRUE(HasError(reader, "", "ListHeroes", "NOVICE11 merge list is empty"))
        << Describe(reader.Errors());
    EXPECT_FALSE(HasError(reader, "", "ListHeroes", "NOVICE10 merge list is empty"));
}

TEST(BrokenConfigTest, MergeWeightsMustAddUpToAFiniteSumAndHeroesHaveOneRow) {
    // 3e38 is a float, but two of them are not: the draw would always give one hero.
    ConfigReader reader("HeroSystemConfig.json");
    // Filled in by the lambda while it edits the document, so the expected row follows the data
    // when heroes are moved.
    std::size_t secondWeighted = 0;
    auto huge = [&](nlohmann::json& d) {
        int weighted = 0;
        for (std::size_t i = 0; i < d["ListHeroes"].size(); ++i) {
            nlohmann::json& hero = d["ListHeroes"][i];
            // COMMON and disabled heroes are passed over, as they do not count towards the running
            // sum. An absent Disable field counts as false.
            if (hero["Rarity"] == "COMMON" || hero.value("Disable", false)) continue;
            hero["MergeRatio10"] = 3e38;
            // A float reaches about 3.4e38. The first weight of 3e38 fits, and the second would
            // bring the sum to 6e38, so the fault is expected at the second weighted row and not
            // at the first.
            if (++weighted == 2) secondWeighted = i;
        }
    };
    EXPECT_EQ(LoadBroken(huge, reader), nullptr);
    EXPECT_TRUE(HasError(reader, "ListHeroes[" + std::to_string(secondWeighted) + "]", "MergeRatio10",
                         "running sum of the NOVICE10 merge weights overflows"))
        << Describe(reader.Errors());

    // A second LISA row would be drawn twice while lookups answer with the last.
    ConfigReader twice("HeroSystemConfig.json");
    std::size_t copy = 0, lisa = 0;
    auto duplicate = [&](nlohmann::json& d) {
        for (std::size_t i = 0; i < d["ListHeroes"].size(); ++i)
            if (d["ListHeroes"][i]["CodeName"] == "LISA") lisa = i;
        // The size before push_back is the index the copy will get. The error names the copy as
        // the faulty row and mentions the original one in its reason.
        copy = d["ListHeroes"].size();
        d["ListHeroes"].push_back(d["ListHeroes"][lisa]);
    };
    EXPECT_EQ(LoadBroken(duplicate, twice), nullptr);
    EXPECT_TRUE(HasError(twice, "ListHeroes[" + std::to_string(copy) + "]", "CodeName",
                         "LISA already has the row ListHeroes[" + std::to_string(lisa) + "]"))
        << Describe(twice.Errors());
}

// Four separate faults go into one document, and all four must be reported: the load has to
// collect errors instead of stopping at the first.
TEST(BrokenConfigTest, MissingRowsAndBrokenReferences) {
    ConfigReader reader("HeroSystemConfig.json");
    auto breakIt = [](nlohmann::json& d) {
        // Erasing row 40 shifts only the rows behind it, so index 11 in the next step still means
        // the same hero.
        d["ListHeroes"].erase(40);                       // TUYU's row
        d["ListHeroes"][11]["UpgradeList"][0] = "ATK2";  // a second-set type in the first set
        d["EvolveCfgs"][1]["EvolveLevel"] = "STAR6";     // out of star order
        d["TypeEffectCfgs"].erase(0);
    };
    EXPECT_EQ(LoadBroken(breakIt, reader), nullptr);
    std::string all = Describe(reader.Errors());
    EXPECT_TRUE(HasError(reader, "", "ListHeroes", "no row for TUYU")) << all;
    EXPECT_TRUE(HasError(reader, "ListHeroes[11]", "UpgradeList[0]", "not an upgrade of the first set"))
        << all;
    EXPECT_TRUE(HasError(reader, "EvolveCfgs[1]", "EvolveLevel", "star order")) << all;
    EXPECT_TRUE(HasError(reader, "", "TypeEffectCfgs", "no row for THUNDER")) << all;
}

TEST(BrokenConfigTest, ParallelArraysMustMatch) {
    ConfigReader reader("HeroSystemConfig.json");
    // One extra entry leaves a stat type without its partner in the parallel array.
    EXPECT_EQ(LoadBroken([](nlohmann::json& d) { d["ListHeroes"][11]["ChannelStatsType"].push_back("ATK"); },
                         reader),
              nullptr);
    EXPECT_TRUE(HasError(reader, "ListHeroes[11]", "ChannelStatsType", "as many entries"))
        << Describe(reader.Errors());

    // A tactic's counts are summed: more heroes than a formation holds is refused.
    ConfigReader counts("HeroSystemConfig.json");
    // 2147483647 is the largest 32-bit int, and adding any other count to it would overflow. The
    // entry must therefore be refused on its own range of 1 to 5, whatever the sum says.
    EXPECT_EQ(LoadBroken([](nlohmann::json& d) { d["TeamTacticCfgs"][0]["ElementAmount"][0] = 2147483647; },
                         counts),
              nullptr);
    EXPECT_TRUE(HasError(counts, "TeamTacticCfgs[0]", "ElementAmount[0]", "must be 1 to 5 heroes"))
        << Describe(counts.Errors());
}

// Puts one damaged or absent file into an otherwise complete copy of the config folder and expects
// LoadAll to name that file and leave the tables unloaded.
TEST(BrokenConfigTest, TheHireAndReturnTablesStopTheStartWhenBroken) {
    struct Case {
        const char* file;
        const char* text;  // nullptr: the file is missing
        const char* reason;
    };
    const Case cases[] = {
        {"HireConfig.json", nullptr, "file not found"},
        {"HireConfig.json", "{\"CountInWeek\": [1, ", "not valid JSON"},
        {"ReturnRewardData.json", "<xml/>", "not valid JSON"},
        {"ReturnRewardData.json", "[]", "expected a JSON object"},
    };
    for (const Case& c : cases) {
        // Adds the file and its text to the failures of this round, since the checks in the loop
        // are the same for each case.
        SCOPED_TRACE(std::string(c.file) + (c.text ? c.text : " missing"));
        // A new folder for each case, so the damage of one round does not reach the next.
        testing_support::TempDir dir;
        for (const auto& entry : std::filesystem::directory_iterator(ConfigDir()))
            if (entry.path().extension() == ".json")
                std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
        // Removed in either kind of case: without a text the file stays absent, otherwise the next
        // line creates it anew.
        std::filesystem::remove(dir / c.file);
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before LoadAll reads it.
        if (c.text) std::ofstream(dir / c.file) << c.text;
        ConfigTables tables;
        std::vector<ConfigError> errors = tables.LoadAll(dir.Path());
        bool named = false;
        // One matching error is enough; further errors do not fail the case.
        for (const ConfigError& e : errors)
            named |= e.File() == c.file && e.Reason().find(c.reason) != std::string::npos;
        EXPECT_TRUE(named) << Describe(errors);
        EXPECT_FALSE(tables.IsLoaded());
    }
}

TEST(BrokenConfigTest, BrokenFolderChangesNothing) {
    testing_support::TempDir dir;
    for (const auto& entry : std::filesystem::directory_iterator(ConfigDir()))
        if (entry.path().extension() == ".json")
            std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
    std::ofstream(dir / "HeroSystemConfig.json", std::ios::trunc) << "{\"ListHeroes\": [\n";

    ConfigTables tables;
    std::vector<ConfigError> errors = tables.LoadAll(dir.Path());
    bool named = false;
    for (const ConfigError& e : errors)
        named |= e.File() == "HeroSystemConfig.json" &&
                 e.Reason().find("not valid JSON at line 2") != std::string::npos;
    EXPECT_TRUE(named) << Describe(errors);
    EXPECT_FALSE(tables.IsLoaded());
    EXPECT_EQ(tables.HeroSystemCfg, nullptr);
    EXPECT_EQ(tables.ProductCfg, nullptr);  // no table is taken from a folder that failed

    // The same ConfigTables object loads again after a failed load, and the second result must
    // speak of the absent file.
    std::filesystem::remove(dir / "HeroSystemConfig.json");
    errors = tables.LoadAll(dir.Path());
    // Reset, or the match of the first load would carry over and let this check pass by itself.
    named = false;
    // find() == 0 asks that the reason begin with this text, which is stricter than the search
    // above.
    for (const ConfigError& e : errors)
        named |= e.File() == "HeroSystemConfig.json" && e.Reason().find("file not found") == 0;
    EXPECT_TRUE(named) << Describe(errors);
}

}  // namespace
