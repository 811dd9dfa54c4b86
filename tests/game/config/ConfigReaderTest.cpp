/*
 * Loads small JSON texts through the config reader and checks the values, faults and warnings that
 * come out. ProbeTable and Row give the reader a required number, optional fields and a row list
 * to fill. LoadText parses a text and then loads the table, so a parse fault and a field fault
 * both end as a null table, with the details kept in the ConfigReader. Each load therefore gets a
 * new reader, since its lists are what the tests inspect.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/config/ConfigReader.h"
#include "game/config/enums/HERO.h"
#include "support/TempDir.h"

namespace {

// A small table shaped like the real ones: top-level fields and a row list.
struct Row {
    HERO CodeName = HERO::NONE;
    int Count = 0;
    std::vector<std::string> Rewards;
    // A row with faults in both CodeName and Rewards is expected to list them in the order read
    // here.
    static Row Load(ConfigObject& row) {
        Row r;
        r.CodeName = row.Get<HERO>("CodeName");
        // A row without Count gets 1 from here, not the member's initial 0.
        r.Count = row.Get<int>("Count", 1);
        r.Rewards = row.GetRewardCodes("Rewards");
        return r;
    }
};

class ProbeTable {
  public:
    // Needs 64 bits: the test value 5000000000 is above the 32-bit maximum of 2147483647.
    std::int64_t Big = 0;
    float Ratio = 0;
    ConfigColor Tint;
    std::vector<Row> Rows;
    static std::unique_ptr<ProbeTable> Load(ConfigObject& root) {
        auto t = std::make_unique<ProbeTable>();
        // No default is given, so a text without Big is refused with "missing required field".
        t->Big = root.Get<std::int64_t>("Big");
        t->Ratio = root.Get<float>("Ratio", 0.5f);
        t->Tint = root.Get<ConfigColor>("Tint", ConfigColor::White());
        // Row::Load is handed over as the function that reads a row; a fault inside it is reported
        // under that row's zero-based index, such as Rows[1].
        t->Rows = root.GetRows("Rows", Row::Load);
        return t;
    }
    // Rows may be a well-formed but empty array, which the field reads accept, so emptiness is
    // checked here. The row name is empty because the fault belongs to the table itself.
    void Validate(ConfigReader& reader) const {
        if (Rows.empty()) reader.Error("", "Rows", "must not be empty");
    }
};

// A text that does not parse gives no document; the table load is then skipped and the reader
// already holds the fault.
std::unique_ptr<ProbeTable> LoadText(const std::string& text, ConfigReader& reader) {
    auto doc = reader.ParseText(text);
    return doc ? LoadConfigTable<ProbeTable>(*doc, reader) : nullptr;
}

TEST(ConfigReaderTest, ReadsNamesNumbersAndDefaults) {
    ConfigReader reader("Probe.json");
    auto t = LoadText(R"({"Big": 5000000000, "Tint": "#00FF00",
        "Rows": [{"CodeName": "LISA", "Rewards": ["GOLD", "TUYU", "AUTO_MERGE"]}, {"CodeName": 13, "Count": 1e3,
                  "Rewards": []}]})",
                      reader);
    // The streamed part runs only when the assertion fails, so front() is not called on the empty
    // error list of a good load.
    ASSERT_TRUE(t) << reader.Errors().front().Message();
    EXPECT_EQ(t->Big, 5000000000LL);
    EXPECT_FLOAT_EQ(t->Ratio, 0.5f);
    // The colour text has no alpha part, and alpha is expected to come out as 1.
    EXPECT_EQ(t->Tint, (ConfigColor{0, 1, 0, 1}));
    ASSERT_EQ(t->Rows.size(), 2u);
    EXPECT_EQ(t->Rows[0].CodeName, HERO::LISA);
    EXPECT_EQ(t->Rows[0].Count, 1);
    // An enum field takes a member's number as well as its name: 13 is GON.
    EXPECT_EQ(t->Rows[1].CodeName, HERO::GON);
    // 1e3 is written as a floating number but has a whole value, so it fits an int; 1.5 in the
    // fault cases does not.
    EXPECT_EQ(t->Rows[1].Count, 1000);
}

// The row and field must equal those of the first fault exactly, while the reason need only occur
// within its text.
struct BadCase {
    const char* json;
    const char* row;
    const char* field;
    const char* reason;  // a part of the reason
};

class ConfigReaderFaults : public ::testing::TestWithParam<BadCase> {};

TEST_P(ConfigReaderFaults, NameFileRowAndField) {
    const BadCase& c = GetParam();
    ConfigReader reader("Probe.json");
    EXPECT_EQ(LoadText(c.json, reader), nullptr);
    // Must stop the test here when there is no fault, because front() on an empty list is
    // undefined.
    ASSERT_FALSE(reader.Errors().empty());
    const ConfigError& e = reader.Errors().front();
    EXPECT_EQ(e.File(), "Probe.json");
    EXPECT_EQ(e.Row(), c.row);
    EXPECT_EQ(e.Field(), c.field);
    EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.Message();
}

// Keep the rest of each text sound, since only the first fault is compared. An empty row means a
// top-level field, and an empty field means the whole row or document is at fault. In the last
// case the number starts at column 12: two spaces, the quoted name in columns 3 to 9, the colon in
// 10 and a space in 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigReaderFaults,
    ::testing::Values(
        BadCase{R"({"Rows": [{"CodeName": "LISA", "Rewards": []}]})", "", "Big", "missing required field"},
        BadCase{R"({"Big": "many", "Rows": [{"CodeName": "LISA", "Rewards": []}]})", "", "Big",
                "expected a 64-bit integer, got \"many\""},
        BadCase{R"({"Big": 1, "Rows": [{"CodeName": "LISA", "Count": 1.5, "Rewards": []}]})", "Rows[0]",
                "Count", "expected a 32-bit integer, got 1.5"},
        BadCase{R"({"Big": 1, "Rows": [{"CodeName": "LISA", "Count": 3000000000, "Rewards": []}]})",
                "Rows[0]", "Count", "32-bit integer"},
        BadCase{
            R"({"Big": 1, "Rows": [{"CodeName": "LISA", "Rewards": []}, {"CodeName": "LISSA", "Rewards": []}]})",
            "Rows[1]", "CodeName", "expected a HERO member name or number, got \"LISSA\""},
        BadCase{R"({"Big": 1, "Rows": [{"CodeName": 99, "Rewards": []}]})", "Rows[0]", "CodeName",
                "HERO member"},
        BadCase{R"({"Big": 1, "Rows": [{"CodeName": "LISA", "Rewards": ["GOLD", "gold"]}]})", "Rows[0]",
                "Rewards[1]", "\"gold\" is not a RESOURCE, HERO or BUFF member name"},
        BadCase{R"({"Big": 1, "Rows": [{"CodeName": "LISA", "Rewards": ["NONE"]}]})", "Rows[0]", "Rewards[0]",
                "not a RESOURCE"},
        BadCase{R"({"Big": 1, "Rows": [{"CodeName": "LISA", "Rewards": [7]}]})", "Rows[0]", "Rewards[0]",
                "expected a text"},
        BadCase{R"({"Big": 1, "Rows": [5]})", "Rows[0]", "", "expected an object"},
        BadCase{R"({"Big": 1, "Rows": {}})", "", "Rows", "expected an array of rows"},
        BadCase{R"({"Big": 1, "Tint": [1, 2, 0], "Rows": [{"CodeName": "LISA", "Rewards": []}]})", "", "Tint",
                "expected a colour"},
        BadCase{R"({"Big": 1, "Rows": []})", "", "Rows", "must not be empty"},  // the table's own check
        BadCase{R"([1, 2])", "", "", "expected a JSON object at the top"},
        BadCase{"{\"Big\": 1,\n  \"Rows\": [}", "", "", "not valid JSON at line 2, column"},
        // Too large for a double: the parser throws another kind of error.
        BadCase{"{\"Big\": 1,\n  \"Ratio\": 1e400, \"Rows\": []}", "", "",
                "not valid JSON at line 2, column 12: number overflow parsing '1e400'"}));

// One load gathers both errors instead of stopping at the first, and unknown fields go to the
// separate warning list.
TEST(ConfigReaderTest, ReportsEveryFaultAndWarnsOfUnknownFields) {
    ConfigReader reader("Probe.json");
    auto t = LoadText(R"({"Big": 1, "Extra": 2, "Rows": [{"CodeName": "X", "Rewards": ["Y"], "Colour": 1}]})",
                      reader);
    EXPECT_EQ(t, nullptr);
    ASSERT_EQ(reader.Errors().size(), 2u);
    EXPECT_EQ(reader.Errors()[0].Message(),
              "Probe.json: Rows[0].CodeName: expected a HERO member name or number, got \"X\"");
    EXPECT_EQ(reader.Errors()[1].Field(), "Rewards[0]");
    ASSERT_EQ(reader.Warnings().size(), 2u);
    // The row's unknown field comes before the top-level one, although Extra stands earlier in the
    // text.
    EXPECT_EQ(reader.Warnings()[0].Message(), "Probe.json: Rows[0].Colour: unknown field, ignored");
    EXPECT_EQ(reader.Warnings()[1].Field(), "Extra");
}

TEST(ConfigReaderTest, FileFaults) {
    testing_support::TempDir dir;
    ConfigReader missing("Probe.json");
    EXPECT_EQ(LoadConfigTableFile<ProbeTable>(dir / "Probe.json", missing), nullptr);
    ASSERT_EQ(missing.Errors().size(), 1u);
    EXPECT_NE(missing.Errors()[0].Reason().find("file not found"), std::string::npos);

    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded below.
    std::ofstream(dir / "Probe.json")
        << "{\"Big\": 1, \"Rows\": [{\"CodeName\": \"LISA\", \"Rewards\": []}]}";
    ConfigReader ok("Probe.json");
    EXPECT_NE(LoadConfigTableFile<ProbeTable>(dir / "Probe.json", ok), nullptr);
}

// Reward names must match exactly: case, a trailing space or a number in place of a name is enough
// to refuse them. NONE and TOTAL are refused although they are enum members.
TEST(ConfigReaderTest, RewardCodeNames) {
    for (const char* good :
         {"GOLD", "ELEMENT_POINT_SELECT_100K", "NOVICE1", "TUYU", "AUTO_MERGE", "PREMIUM_RETURN_REWARD"})
        EXPECT_TRUE(IsRewardCodeName(good)) << good;
    for (const char* bad : {"", "NONE", "TOTAL", "gold", "12", "GOLD ", "DRONE"})
        EXPECT_FALSE(IsRewardCodeName(bad)) << bad;
}

}  // namespace
