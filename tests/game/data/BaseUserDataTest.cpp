#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "engine/platform/Clock.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/PrefsTransaction.h"
#include "game/data/BaseUserData.h"
#include "game/data/CustomUserData.h"
#include "game/data/NoviceUnit.h"
#include "game/data/ProtectedPrefs.h"
#include "game/data/ResourceData.h"
#include "game/data/SavedFields.h"
#include "support/LogCapture.h"
#include "support/MainThreadAllocations.h"

using engine::DateTime;
using engine::Prefs;

namespace {

// A record saved per entity, as the collections of the parts are.
struct Slot {
    int Id = 0;
    int Count = 0;
    std::string Note;
    void Fields(SavedFields& f) {
        f.Field("Count", Count, 0);
        f.Field("Note", Note, "");
    }
};

// One field of every stored kind, a per-entity list, a map of single values
// and the two save rules.
class SamplePart : public BaseUserData {
  public:
    SamplePart() : BaseUserData(DATA_KEY::LOG_DATA, "SamplePart") {}

    int Level = 1;
    std::int64_t Gold = 0;
    bool Flag = false;
    float Speed = 1.0f;
    std::string Name = "none";
    DateTime When;
    std::vector<int> List;
    HERO Pick = HERO::NONE;
    std::uint8_t Small = 0;
    std::vector<Slot> Slots;
    std::map<HERO, int> Steps;
    std::vector<int> Every;
    int Uploaded = 0;
    int defaultsMade = 0;

    using BaseUserData::ForgetShadow;

  protected:
    void Fields(SavedFields& f) override {
        f.Field("Level", Level, 1);
        f.Field("Gold", Gold, 0);
        f.Field("Flag", Flag, false);
        f.Field("Speed", Speed, 1.0f);
        f.Field("Name", Name, "none");
        f.Field("When", When, [this] {
            ++defaultsMade;
            return engine::Clock::Current()->Now();
        });
        f.Field("List", List, {7, 7});
        f.Field("Pick", Pick, HERO::NONE);
        f.Field("Small", Small, 0);
        f.Records(Slots, &Slot::Id, std::vector<int>{0, 1, 2, 3},
                  RecordRule<Slot>::When("Count", [](const Slot& s) { return s.Count > 0; }));
        f.Entries("Steps", Steps, std::vector<HERO>{HERO::LISA, HERO::GON}, 0);
        f.Field("Every", Every, {}, SaveRule::EverySave);
        f.Field("Uploaded", Uploaded, 0, SaveRule::Upload);
    }
};

const std::vector<std::string> kSampleKeys = {
    "SamplePart_Level", "SamplePart_Gold_lowBits", "SamplePart_Gold_highBits", "SamplePart_Flag",
    "SamplePart_Speed", "SamplePart_Name",         "SamplePart_When",          "SamplePart_List",
    "SamplePart_Pick",  "SamplePart_Small",        "SamplePart_Every",         "SamplePart_Uploaded"};

class BaseUserDataTest : public ProfileTest {};

class GroupedPart : public CustomUserData {
  public:
    GroupedPart() : CustomUserData(DATA_KEY::LOG_DATA, "GroupedPart") {}
};

TEST(DataKeys, JoinTheTypeNameAndTheKeyName) {
    EXPECT_EQ(ResourceData().GetDataKey("GOLD_Quantity"), "ResourceData_GOLD_Quantity");
    GroupedPart grouped;
    EXPECT_EQ(grouped.GetDataKey("3", "countLeft"), "GroupedPart_3_countLeft");
    EXPECT_EQ(grouped.GetDataKey("Level"), "GroupedPart_Level");
}

TEST_F(BaseUserDataTest, APartSavedBeforeAnyLoadWritesEveryFieldEvenAtItsDefault) {
    // Stale values of an earlier part under the same keys must all go.
    Prefs::Protected().SetInt("SamplePart_Level", 40);
    Prefs::Protected().SetString("SamplePart_List", "[1,2,3]");
    SamplePart fresh;
    fresh.Slots.push_back({2, 0, ""});
    fresh.Steps[HERO::LISA] = 0;
    fresh.Save(false);
    for (const std::string& key : kSampleKeys) EXPECT_TRUE(Prefs::Protected().HasKey(key)) << key;
    EXPECT_EQ(Prefs::Protected().GetInt("SamplePart_Level", 0), 1);
    EXPECT_EQ(Prefs::Protected().GetString("SamplePart_List", ""), "[]");
    EXPECT_TRUE(Prefs::Protected().HasKey("SamplePart_2_Count"));
    EXPECT_TRUE(Prefs::Protected().HasKey("SamplePart_2_Note"));
    EXPECT_TRUE(Prefs::Protected().HasKey("SamplePart_Steps_LISA"));
}

TEST_F(BaseUserDataTest, ALoadedPartWritesOnlyWhatChanged) {
    SamplePart first;
    first.Level = 5;
    first.Gold = (std::int64_t{3} << 32) + 9;
    first.When = DateTime(2023, 5, 6, 7, 8, 9);
    first.List = {1, 2};
    first.Slots = {{1, 4, "a"}, {3, 2, "b"}};
    first.Steps = {{HERO::LISA, 3}, {HERO::GON, 0}};
    first.Save(true);

    prefs.Reopen();
    SamplePart loaded;
    loaded.Load();
    EXPECT_EQ(loaded.Level, 5);
    EXPECT_EQ(loaded.Gold, first.Gold);
    EXPECT_EQ(loaded.When, first.When);
    EXPECT_EQ(loaded.List, first.List);
    ASSERT_EQ(loaded.Slots.size(), 2u);
    EXPECT_EQ(loaded.Slots[1].Id, 3);
    EXPECT_EQ(loaded.Slots[1].Note, "b");
    EXPECT_EQ(loaded.Steps, first.Steps);

    Tamper("SamplePart_");
    int changes = UserDataServices::DataChangeCount();
    loaded.Save(true);
    // Nothing reaches the store: the field saved on every save is handed to
    // the write layer, which knows the store holds it already.
    EXPECT_EQ(Rewritten(), std::vector<std::string>{});
    EXPECT_EQ(UserDataServices::DataChangeCount(), changes);

    loaded.Level = 6;
    loaded.Slots[0].Note = "changed";
    loaded.Slots.push_back({0, 1, ""});  // a new record writes all its keys
    loaded.Steps[HERO::GON] = 2;
    loaded.Save(true);
    EXPECT_EQ(Rewritten(),
              (std::vector<std::string>{"SamplePart_1_Note", "SamplePart_Level", "SamplePart_Steps_GON"}));
    EXPECT_EQ(Prefs::Protected().GetInt("SamplePart_0_Count", 0), 1);
    EXPECT_TRUE(Prefs::Protected().HasKey("SamplePart_0_Note"));
}

TEST_F(BaseUserDataTest, MissingKeysGiveTheDefaultsAndAnUnchangedSaveWritesNone) {
    SamplePart part;
    part.Load();
    EXPECT_EQ(part.Level, 1);
    EXPECT_EQ(part.Name, "none");
    EXPECT_EQ(part.List, (std::vector<int>{7, 7}));
    EXPECT_EQ(part.When, engine::Clock::Current()->Now());
    EXPECT_EQ(part.defaultsMade, 1);
    EXPECT_TRUE(part.Slots.empty());
    EXPECT_EQ(part.Steps, (std::map<HERO, int>{{HERO::LISA, 0}, {HERO::GON, 0}}));
    part.Save(true);
    EXPECT_EQ(part.defaultsMade, 1);  // a default is made only when a key is read
    for (const std::string& key : kSampleKeys)
        EXPECT_EQ(Prefs::Protected().HasKey(key), key == "SamplePart_Every") << key;
}

TEST_F(BaseUserDataTest, ARecordIsLoadedOnlyWhenItsRuleAdmitsIt) {
    Prefs& store = Prefs::Protected();
    store.SetInt("SamplePart_0_Count", 0);  // present but not admitted
    store.SetString("SamplePart_0_Note", "stale");
    store.SetInt("SamplePart_2_Count", 5);
    store.SetInt("SamplePart_9_Count", 5);  // not a candidate
    SamplePart part;
    part.Load();
    ASSERT_EQ(part.Slots.size(), 1u);
    EXPECT_EQ(part.Slots[0].Id, 2);
    EXPECT_EQ(part.Slots[0].Count, 5);

    // A record that was not loaded has no shadow: when it appears, all its keys are written.
    part.Slots.push_back({0, 1, ""});
    part.Save(false);
    EXPECT_EQ(store.GetString("SamplePart_0_Note", "x"), "");
}

TEST_F(BaseUserDataTest, ADamagedValueGivesItsDefaultIsLoggedAndStaysUntilTheFieldChanges) {
    Prefs& store = Prefs::Protected();
    store.SetInt("SamplePart_Level", 12);
    store.SetString("SamplePart_List", "[1,2");                 // truncated
    store.SetString("SamplePart_When", "31/02/2024 10:00:00");  // no such day
    store.SetInt("SamplePart_Pick", 99);                        // no HERO member
    store.SetInt("SamplePart_Small", 300);                      // beyond 8 bits
    testing_support::LogCapture log;
    SamplePart part;
    part.Load();
    EXPECT_EQ(part.Level, 12);
    EXPECT_EQ(part.List, (std::vector<int>{7, 7}));
    EXPECT_EQ(part.When, engine::Clock::Current()->Now());
    EXPECT_EQ(part.Pick, HERO::NONE);
    EXPECT_EQ(part.Small, 0);
    for (const char* key : {"SamplePart_List", "SamplePart_When", "SamplePart_Pick", "SamplePart_Small"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, key)) << key;

    part.Level = 13;
    part.Save(true);
    EXPECT_EQ(store.GetString("SamplePart_List", ""), "[1,2");
    EXPECT_EQ(store.GetString("SamplePart_When", ""), "31/02/2024 10:00:00");
    EXPECT_EQ(store.GetInt("SamplePart_Pick", 0), 99);

    part.List = {4};
    part.Save(true);
    EXPECT_EQ(store.GetString("SamplePart_List", ""), "[4]");
}

// A stored value of the wrong shape for its field (written by a damaged
// download, another program or an older build) is a damaged value: the
// field's default and a warning naming the key, the table and what was
// found; nothing is written until the field changes.
TEST_F(BaseUserDataTest, AStoredValueOfTheWrongTypeGivesTheFieldsDefaultWithAWarning) {
    struct Case {
        const char* key;
        const char* row;  // type tag and value as SQL
        const char* found;
    };
    const Case cases[] = {
        {"SamplePart_Level", "1, 'abc'", "holds the text \"abc\" where an integer is kept"},
        {"SamplePart_Level", "1, 4294967301", "holds the integer 4294967301 where an integer is kept"},
        {"SamplePart_Level", "1, 3.9", "holds the number 3.9 where an integer is kept"},
        {"SamplePart_Level", "1, NULL", "holds NULL where an integer is kept"},
        {"SamplePart_Level", "3, '7'", "holds a text where an integer is kept"},
        {"SamplePart_Gold_highBits", "1, 2.5", "holds the number 2.5"},
        {"SamplePart_Speed", "2, 'fast'", "holds the text \"fast\" where a float is kept"},
        {"SamplePart_Name", "3, NULL", "holds NULL where a text is kept"},
        {"SamplePart_Name", "3, 12", "holds the integer 12 where a text is kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.row);
        prefs.Close();
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(prefs.File().c_str(), &raw), SQLITE_OK);
        std::string sql = std::string("INSERT OR REPLACE INTO protected(key, type, value) VALUES('") + c.key +
                          "', " + c.row + ")";
        EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
        prefs.Reopen();

        testing_support::LogCapture log;
        SamplePart part;
        part.Load();
        EXPECT_EQ(part.Level, 1);
        EXPECT_EQ(part.Gold, 0);
        EXPECT_EQ(part.Speed, 1.0f);
        EXPECT_EQ(part.Name, "none");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                 std::string("table protected, key \"") + c.key + "\" " + c.found));
        part.Save(true);
        for (const auto& [number, key] : MainKeys()) EXPECT_NE(key, c.key);  // the damaged row stays

        prefs.Close();
        ASSERT_EQ(sqlite3_open(prefs.File().c_str(), &raw), SQLITE_OK);
        sqlite3_exec(raw, "DELETE FROM protected", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        prefs.Reopen();
    }
}

TEST_F(BaseUserDataTest, TheUploadRulePushesAndAForgottenShadowIsWrittenAgain) {
    SamplePart part;
    part.Load();
    LogIn();
    part.Uploaded = 3;
    part.Name = "cached";
    part.Save(false);
    std::vector<std::string> pushed, cached;
    for (const auto& [n, key] : MainKeys()) pushed.push_back(key);
    for (const auto& [n, key] : CacheKeys()) cached.push_back(key);
    EXPECT_EQ(pushed, std::vector<std::string>{"SamplePart_Uploaded"});
    EXPECT_NE(std::find(cached.begin(), cached.end(), "SamplePart_Name"), cached.end());

    // Once the write layer forgets what it stored too, a forgotten shadow
    // and the field saved on every save reach the store again.
    Tamper("SamplePart_");
    ProtectedPrefs::DeleteAll();
    part.ForgetShadow("Name");
    part.Save(false);
    EXPECT_EQ(Rewritten(), (std::vector<std::string>{"SamplePart_Every", "SamplePart_Name"}));
}

TEST_F(BaseUserDataTest, ASaveThatCannotReachTheStoreIsRetriedByTheNextSave) {
    SamplePart part;
    part.Load();
    part.Save(true);
    engine::PrefsStore& store = engine::PrefsStore::Current();
    store.LimitSize(1);  // no growth at all
    part.Name = std::string(64 * 1024, 'n');
    {
        testing_support::LogCapture log;
        part.Save(true);
    }
    EXPECT_NE(Prefs::Protected().GetString("SamplePart_Name", ""), part.Name);
    store.LimitSize(0);
    part.Save(true);
    EXPECT_EQ(Prefs::Protected().GetString("SamplePart_Name", ""), part.Name);
}

class CountPart : public BaseUserData {
  public:
    CountPart() : BaseUserData(DATA_KEY::LOG_DATA, "CountPart") {}
    int Count = 0;

  protected:
    void Fields(SavedFields& f) override { f.Field("Count", Count, 0); }
};

// A save that spans parts commits once: when any write of it fails nothing
// of it is stored, and every part writes its fields again at the next save.
TEST_F(BaseUserDataTest, ASaveOfManyPartsIsStoredWholeOrNotAtAll) {
    SamplePart first;
    CountPart second;
    first.Load();
    second.Load();
    first.Save(true);
    std::uint64_t commits = engine::PrefsStore::Current().Commits();
    first.Level = 2;
    {
        engine::PrefsTransaction tx;
        first.Save(true);
        first.Name = "again";  // a second save of the same part joins the same commit
        first.Save(true);
        EXPECT_TRUE(tx.Commit());
    }
    EXPECT_EQ(engine::PrefsStore::Current().Commits(), commits + 1);

    engine::PrefsStore& store = engine::PrefsStore::Current();
    first.Level = 3;
    first.Name = std::string(64 * 1024, 'n');
    {
        testing_support::LogCapture log;
        engine::PrefsTransaction tx;
        first.Uploaded = 9;
        second.Count = 4;
        second.Save(true);
        first.Save(true);  // Level and Uploaded fit, Name does not
        store.LimitSize(1);
        EXPECT_FALSE(tx.Commit());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[SamplePart] saving failed"));
    }
    store.LimitSize(0);
    EXPECT_EQ(Prefs::Protected().GetInt("SamplePart_Level", 0), 2);
    EXPECT_EQ(Prefs::Protected().GetInt("SamplePart_Uploaded", 0), 0);
    EXPECT_FALSE(Prefs::Protected().HasKey("CountPart_Count"));
    EXPECT_EQ(ProtectedPrefs::GetInt("SamplePart_Level", 0), 2);  // the cache forgot it too
    first.Save(true);
    second.Save(true);
    EXPECT_EQ(Prefs::Protected().GetInt("CountPart_Count", 0), 4);
    EXPECT_EQ(Prefs::Protected().GetInt("SamplePart_Level", 0), 3);
    EXPECT_EQ(Prefs::Protected().GetInt("SamplePart_Uploaded", 0), 9);
    EXPECT_EQ(Prefs::Protected().GetString("SamplePart_Name", ""), first.Name);
}

}  // namespace

// What a drop or a merge saves, many times a minute: numbers, a 64-bit
// amount, a date and the field's list, each written when it changed.
class FieldPart : public BaseUserData {
  public:
    FieldPart() : BaseUserData(DATA_KEY::LOG_DATA, "FieldPart") {}
    int Merges = 0;
    std::int64_t Gold = 0;
    std::string Name;
    DateTime When;
    std::vector<NoviceUnit> Units;

  protected:
    void Fields(SavedFields& f) override {
        f.Field("Merges", Merges, 0);
        f.Field("Gold", Gold, 0);
        f.Field("Name", Name, "");
        f.Field("When", When, [] { return engine::Clock::Current()->Now(); });
        f.Field("Units", Units, {});
    }
};

TEST_F(BaseUserDataTest, SavingChangedFieldsAllocatesNothingOnceWarm) {
    FieldPart part;
    part.Load();
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) names.emplace_back(24 + i, static_cast<char>('a' + i));
    auto play = [&](int i) {
        ++part.Merges;
        part.Gold += 1'000'000'007;
        part.Name = names[i % 4];
        part.When = part.When.AddSeconds(1);
        // The field fills and empties again, as merges free its slots.
        part.Units.resize(1 + i % 12);
        // Positions repeat every 24 plays, so the warm-up has written every
        // text the counted plays write (a longer one may take new memory).
        part.Units.back() = {HERO::NOVICE1, {0.5f * (i % 24), -1.0f, 0.0f}};
        part.Save(i % 3 == 0);
        app.Step();
    };
    // Warm means every text has been written and the queue's spare entries
    // have grown to the long ones; the service outlives a part, so its
    // spares may start as the small ones an earlier part left.
    for (int i = 0; i < 240; ++i) play(i);
    EXPECT_EQ(testing_support::MainThreadAllocations::During([&] {
                  for (int i = 240; i < 480; ++i) play(i);
              }),
              0);
    FieldPart again;
    again.Load();
    EXPECT_EQ(again.Merges, 480);
    EXPECT_EQ(again.Gold, part.Gold);
    EXPECT_EQ(again.Name, names[479 % 4]);
    EXPECT_EQ(again.When, part.When);
    EXPECT_EQ(again.Units, part.Units);
}
