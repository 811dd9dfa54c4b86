/*
 * Covers the storage layers from the bottom up: Prefs holds raw values, ProtectedPrefs and
 * TrackedPrefs add change reports, and Database turns longs, booleans, dates and records into ints
 * and texts. A recurring pattern is to write a value, call ProtectedPrefs::DeleteAll to empty the
 * caches, and read again, so that the answer comes from the store. Writing through Prefs directly
 * goes behind the caches and reports nothing, which lets a test plant a value without touching the
 * queue.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "DataTestFixture.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "game/data/Database.h"
#include "game/data/PrefsExtensions.h"
#include "game/data/ProtectedPrefs.h"
#include "game/data/TrackedPrefs.h"
#include "support/LogCapture.h"

using engine::DateTime;
using engine::Prefs;
using nlohmann::json;

namespace {

// A record as a saved part keeps one: a date, a map, a list.
struct SampleRecord {
    std::string code;
    DateTime since;
    std::map<std::string, int> levels;
    std::vector<float> rates;
    bool operator==(const SampleRecord&) const = default;
};
// BoxFloat keeps the short decimal form. Widened directly to double, 0.1f would be written as
// 0.10000000149011612 instead of 0.1.
void to_json(json& j, const SampleRecord& r) {
    j = {{"code", r.code}, {"since", r.since}, {"levels", r.levels}, {"rates", json::array()}};
    for (float f : r.rates) j["rates"].push_back(DataField::BoxFloat(f));
}
// at() throws when a member is missing, so an incomplete text is an error and not a half-filled
// record.
void from_json(const json& j, SampleRecord& r) {
    r.code = j.at("code").get<std::string>();
    r.since = j.at("since").get<DateTime>();
    r.levels = j.at("levels").get<std::map<std::string, int>>();
    r.rates = j.at("rates").get<std::vector<float>>();
}

}  // namespace

using StorageTest = DataTest;

TEST_F(StorageTest, ACachedReadKeepsTheFirstDefaultUntilTheCachesAreEmptied) {
    EXPECT_EQ(ProtectedPrefs::GetInt("Missing", 5), 5);
    // The first read cached the default 5, so the 7 passed here has no effect.
    EXPECT_EQ(ProtectedPrefs::GetInt("Missing", 7), 5);
    EXPECT_EQ(ProtectedPrefs::GetString("MissingText", "first"), "first");
    EXPECT_EQ(ProtectedPrefs::GetString("MissingText", "second"), "first");
    // A value written behind the cache is not seen until the caches go.
    Prefs::Protected().SetInt("Missing", 9);
    EXPECT_EQ(ProtectedPrefs::GetInt("Missing", 7), 5);
    ProtectedPrefs::DeleteAll();
    EXPECT_EQ(ProtectedPrefs::GetInt("Missing", 7), 9);
    EXPECT_FALSE(Prefs::Protected().HasKey("MissingText"));  // reading wrote nothing
}

// Reported changes are numbered from 1 in the order of the calls, and a repeated value uses up no
// number.
TEST_F(StorageTest, OnlyNewOrChangedValuesAreReportedAndStored) {
    // A key the store lacks is reported even when it equals the cached default.
    EXPECT_EQ(ProtectedPrefs::GetInt("Gold", 0), 0);
    ProtectedPrefs::SetInt("Gold", 0, true);
    ProtectedPrefs::SetFloat("Speed", 1.5f, true);
    ProtectedPrefs::SetString("Name", "Ann", true);
    EXPECT_EQ(MainKeys(), (std::map<std::string, std::string>{{"1", "Gold"}, {"2", "Speed"}, {"3", "Name"}}));
    EXPECT_EQ(Services().PrivateDataQueue().Find("2")->Val, json(1.5));

    // The same values again: nothing reported.
    ProtectedPrefs::SetInt("Gold", 0, true);
    ProtectedPrefs::SetFloat("Speed", 1.5f, true);
    ProtectedPrefs::SetString("Name", "Ann", true);
    EXPECT_EQ(Services().PrivateDataQueue().Size(), 3u);

    // ... and not even sent to the store: the cache knows it holds them.
    std::uint64_t commits = engine::PrefsStore::Current().Commits();
    ProtectedPrefs::SetString("Name", "Ann", true);
    ProtectedPrefs::SetInt("Gold", 0, true);
    EXPECT_EQ(engine::PrefsStore::Current().Commits(), commits);

    ProtectedPrefs::SetInt("Gold", 10, true);
    // The six repeated writes above took no number, so this change follows directly on number 3.
    EXPECT_EQ(Services().PrivateDataQueue().Find("4")->Val, json(10));
    EXPECT_EQ(UserDataServices::DataChangeCount(), 4);
}

// The low half holds the lower 32 bits and is read back as unsigned: value = high * 2^32 +
// unsigned(low).
TEST_F(StorageTest, SixtyFourBitValuesSplitIntoTwoSignedHalves) {
    struct Case {
        std::int64_t value;
        int low;
        int high;
    };
    // For the last case 28744 * 2^32 is 123454539956224, which leaves 2249056121. That is above
    // the int range, so it is stored as 2249056121 - 2^32 = -2045911175.
    const Case cases[] = {
        {-1, -1, -1},
        {std::int64_t{1} << 32, 0, 1},
        {(std::int64_t{1} << 32) - 1, -1, 0},
        {std::numeric_limits<std::int64_t>::min(), 0, std::numeric_limits<int>::min()},
        {std::numeric_limits<std::int64_t>::max(), -1, std::numeric_limits<int>::max()},
        {-(std::int64_t{1} << 32), 0, -1},
        {123456789012345, -2045911175, 28744},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        int low = 0;
        int high = 0;
        PrefsExtensions::SplitLong(c.value, low, high);
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
        Database::SetLong("ResourceData_GOLD_Quantity", c.value, true);
        // 7 is not among the expected halves, so a key that was never written cannot pass by way
        // of its default.
        EXPECT_EQ(Prefs::Protected().GetInt("ResourceData_GOLD_Quantity_lowBits", 7), c.low);
        EXPECT_EQ(Prefs::Protected().GetInt("ResourceData_GOLD_Quantity_highBits", 7), c.high);
        ProtectedPrefs::DeleteAll();
        EXPECT_EQ(Database::GetLong("ResourceData_GOLD_Quantity", 0), c.value);
    }
    // A missing value reads as the default, each half from the default's half.
    EXPECT_EQ(Database::GetLong("Missing", -5), -5);
    Prefs::Protected().SetInt("Half_lowBits", -1);
    // The stored low half -1 reads as 4294967295. The high half is missing and comes from the
    // default 0, so nothing is added to it.
    EXPECT_EQ(Database::GetLong("Half", 0), 4294967295LL);
}

TEST_F(StorageTest, BooleansAreStoredAsOneOrZeroAndOnlyOneIsTrue) {
    Database::SetBool("OtherData_isVip", true, true);
    // The default -1 tells a stored 0 apart from a missing key in these checks.
    EXPECT_EQ(Prefs::Protected().GetInt("OtherData_isVip", -1), 1);
    Database::SetBool("OtherData_isVip", false, true);
    EXPECT_EQ(Prefs::Protected().GetInt("OtherData_isVip", -1), 0);
    Prefs::Protected().SetInt("Two", 2);
    // The default applies to a missing key alone; a stored 2 is not 1 and so reads as false.
    EXPECT_FALSE(Database::GetBool("Two", true));
    EXPECT_TRUE(Database::GetBool("Absent", true));
    EXPECT_FALSE(Database::GetBool("AbsentToo", false));
}

TEST_F(StorageTest, StructuredValuesRoundTripAndEmptyTextsGiveTheDefaults) {
    EXPECT_TRUE(Database::GetListString("NoList").empty());
    // The second argument is a length: a missing array comes back with that many false or zero
    // elements.
    EXPECT_EQ(Database::GetArrayBool("NoFlags", 4), std::vector<bool>(4, false));
    EXPECT_EQ(Database::GetArrayInt("NoInts", 3), std::vector<int>(3, 0));
    EXPECT_EQ(Database::GetListInt("NoListInt", {1, 2}), (std::vector<int>{1, 2}));
    EXPECT_EQ(Database::GetVector3("NoPos", {1, 2, 3}), engine::Vector3(1, 2, 3));
    // A stored but empty text is treated like a missing key, so the caller's default comes back
    // instead of a decoding error.
    Prefs::Protected().SetString("EmptyText", "");
    EXPECT_EQ(Database::GetListInt("EmptyText", {9}), (std::vector<int>{9}));

    Database::SetCustomData("Names", std::vector<std::string>{"a", "b"}, true);
    Database::SetCustomData("EmptyNames", std::vector<std::string>{}, true);
    Database::SetCustomData("Flags", std::vector<bool>{true, false}, true);
    Database::SetCustomData("Pos", engine::Vector3(0.1f, -2, 0), true);
    ProtectedPrefs::DeleteAll();
    EXPECT_EQ(Database::GetListString("Names"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(Database::GetListString("EmptyNames").empty());
    // The stored list wins over the requested length, so two flags come back and not four.
    EXPECT_EQ(Database::GetArrayBool("Flags", 4), (std::vector<bool>{true, false}));
    // Floats keep their short form, and whole ones still get a decimal point.
    EXPECT_EQ(Prefs::Protected().GetString("Pos"), R"({"x":0.1,"y":-2.0,"z":0.0})");
    EXPECT_EQ(Database::GetVector3("Pos", {}), engine::Vector3(0.1f, -2, 0));

    // A record: members sorted by name, dates as yyyy-MM-ddTHH:mm:ss, the
    // same value the same text (so saving it again reports nothing).
    SampleRecord record{"LISA", DateTime(2024, 3, 5, 17, 9, 30), {{"b", 2}, {"a", 1}}, {0.25f, 0.1f}};
    Database::SetCustomData("HeroesData_LISA", record, true);
    EXPECT_EQ(Prefs::Protected().GetString("HeroesData_LISA"),
              R"({"code":"LISA","levels":{"a":1,"b":2},"rates":[0.25,0.1],"since":"2024-03-05T17:09:30"})");
    std::size_t queued = Services().PrivateDataQueue().Size();
    // The queue compares stored texts, so a record can be saved again without a report only
    // because its text comes out identical.
    Database::SetCustomData("HeroesData_LISA", record, true);
    EXPECT_EQ(Services().PrivateDataQueue().Size(), queued);
    ProtectedPrefs::DeleteAll();
    EXPECT_EQ(Database::GetCustomData<SampleRecord>("HeroesData_LISA", {}), record);
}

TEST_F(StorageTest, DatesUseTheExactFieldFormAndRecordsReadBothIsoForms) {
    // The day comes first: this is 5 March, not 3 May.
    Prefs::Protected().SetString("OtherData_LastLogin", "05/03/2024 17:09:30");
    DateTime read = Database::GetDateTime("OtherData_LastLogin", {});
    EXPECT_EQ(read, DateTime(2024, 3, 5, 17, 9, 30));

    Database::SetDateTime("OtherData_LastLogout", DateTime(2024, 12, 31, 23, 59, 58, 750), true);
    EXPECT_EQ(Prefs::Protected().GetString("OtherData_LastLogout"), "31/12/2024 23:59:58");  // fraction lost
    EXPECT_EQ(Database::GetDateTime("Missing", DateTime(2000, 1, 1)), DateTime(2000, 1, 1));

    // Dates inside records may carry a fraction of up to seven digits here, or none.
    for (const char* text :
         {"\"2024-03-05T17:09:30\"", "\"2024-03-05T17:09:30.1234567\"", "\"2024-03-05T17:09:30.5\""}) {
        SCOPED_TRACE(text);
        DateTime d = json::parse(text).get<DateTime>();
        EXPECT_EQ(d.Date(), DateTime(2024, 3, 5));
        // Only whole seconds are compared, 61770 in each case, because two of the texts carry a
        // fraction.
        EXPECT_EQ(d.Hour() * 3600 + d.Minute() * 60 + d.Second(), 17 * 3600 + 9 * 60 + 30);
    }
}

TEST_F(StorageTest, UndecodableTextsGiveAClearErrorAndChangeNothing) {
    struct Case {
        const char* text;
        bool asDate;
    };
    // The date texts fail for different reasons: the wrong form, missing leading zeros, a day that
    // does not exist and a fraction. Among the lists, 50995116279511627776 exceeds 64 bits and
    // -3e9 lies below the smallest int.
    const Case cases[] = {
        {"not json", false},
        {"[1, 2", false},
        {R"({"a":1})", false},
        {R"(["x"])", false},
        {"2024-03-05 17:09:30", true},
        {"5/3/2024 17:09:30", true},
        {"31/02/2024 10:00:00", true},
        {"05/03/2024 17:09:30.5", true},
        // Numbers no saved field holds: converting them would be undefined.
        {"[50995116279511627776]", false},
        {"[1, -3e9]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Prefs::Protected().SetString("Bad", c.text);
        // The text was planted behind the cache, so a text cached in the previous round could
        // otherwise be read again.
        ProtectedPrefs::DeleteAll();
        std::size_t queued = Services().PrivateDataQueue().Size();
        std::string error;
        if (c.asDate) {
            DateTime out;
            // The Try form reports by its return value and the error text, while the plain getters
            // below throw for the same input.
            EXPECT_FALSE(Database::TryGetDateTime("Bad", {}, out, &error));
            EXPECT_NE(error.find(c.text), std::string::npos) << error;
            try {
                Database::GetDateTime("Bad", {});
                // Reached only when the getter did not throw, which would otherwise let the case
                // pass unnoticed.
                ADD_FAILURE() << "no error";
            } catch (const SavedDataError& e) {
                EXPECT_EQ(e.Key(), "Bad");
                EXPECT_NE(std::string(e.what()).find("Bad"), std::string::npos);
            }
        } else {
            std::vector<int> out;
            EXPECT_FALSE(Database::TryGetCustomData<std::vector<int>>("Bad", {}, out, &error));
            EXPECT_FALSE(error.empty());
            EXPECT_THROW(Database::GetListInt("Bad", {}), SavedDataError);
        }
        // The undecodable text stays in place and no change is queued, so a failed read does not
        // replace saved data with a default.
        EXPECT_EQ(Prefs::Protected().GetString("Bad"), c.text);
        EXPECT_EQ(Services().PrivateDataQueue().Size(), queued);
    }
}

TEST_F(StorageTest, ASavedFloatOutOfRangeIsRefusedHoweverItIsWritten) {
    // Written back, a float this large would be a JSON float the load refuses:
    // so it is refused as an integer too, and a save never loses a record.
    for (const char* text : {R"({"x": 111111111111111})", R"({"x": 1.1e14})", R"({"y": -3e9})"}) {
        Prefs::Protected().SetString("Pos", text);
        ProtectedPrefs::DeleteAll();
        engine::Vector3 out;
        std::string error;
        EXPECT_FALSE(Database::TryGetCustomData<engine::Vector3>("Pos", {}, out, &error)) << text;
        EXPECT_FALSE(error.empty());
    }
    // Within the range an integer is accepted for a float member, and the absent z takes its value
    // from the default, 0.
    Prefs::Protected().SetString("Pos", R"({"x": 3, "y": -2.5})");
    ProtectedPrefs::DeleteAll();
    EXPECT_EQ(Database::GetVector3("Pos", {}), (engine::Vector3{3, -2.5f, 0}));
}

TEST_F(StorageTest, PlainWritesAreReportedAndDotKeysAreStoredButNeverQueued) {
    TrackedPrefs::SetInt("TrackedCount", 3);
    // The repeated value is not reported, which leaves one queue entry and a counter of 1.
    TrackedPrefs::SetInt("TrackedCount", 3);
    TrackedPrefs::SetString("foo.bar", "x");
    ProtectedPrefs::SetInt("Hero.Level", 2, true);
    // The last argument differs from the line above, yet a dot in the key keeps the change out of
    // both the main and the cache queue.
    ProtectedPrefs::SetInt("Hero.Level2", 2, false);
    EXPECT_EQ(MainKeys(), (std::map<std::string, std::string>{{"1", "TrackedCount"}}));
    EXPECT_TRUE(CacheKeys().empty());
    EXPECT_EQ(Prefs::Plain().GetInt("TrackedCount"), 3);
    EXPECT_EQ(Prefs::Plain().GetString("foo.bar"), "x");
    EXPECT_EQ(Prefs::Protected().GetInt("Hero.Level"), 2);
    // Keys with a dot do not advance the counter either, so one change is counted for the five
    // writes.
    EXPECT_EQ(UserDataServices::DataChangeCount(), 1);
}
