/*
 * Checks how the text table is parsed from CSV, how a language is chosen and stored, what a lookup
 * falls back to, and what gets logged on bad input. Localization is static state, so the fixture
 * resets it around each test, and some tests reset it again midway. The chosen language lives in
 * the preferences under "Language", which is why tests store it before they load a table. A lookup
 * with no table loads one through loadFunction, which tests replace to supply their own bytes. A
 * LogCapture has to exist before the call whose messages it counts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/storage/Prefs.h"
#include "game/ui/Localization.h"
#include "game/ui/LocalizeValidateManager.h"
#include "support/LogCapture.h"
#include "support/PrefsFixture.h"

using engine::LogLevel;
using testing_support::LogCapture;
using K = KEY_LOCALIZATION;

namespace {

// Two rows lack a Vietnamese text in different ways: ConfirmLb has an empty cell, while the
// CancelLb row ends after English. The fallback tests need both.
constexpr const char* kTable =
    "KEY,English,Vietnamese,Japanese\n"
    "Start,Start,Bắt đầu,スタート\n"
    "OFF,Off,Tắt,オフ\n"
    "ConfirmLb,Confirm,,確認\n"
    "CancelLb,Cancel\n";

class LocalizationTest : public ::testing::Test {
  protected:
    // Reset runs on both sides, so a table or language left by one test cannot answer the lookups
    // of another.
    void SetUp() override { Localization::Reset(); }
    void TearDown() override { Localization::Reset(); }
    testing_support::PrefsFixture prefs;
};

std::string ReadFile(const std::filesystem::path& p) {
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an
    // empty string, which the caller has to check.
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::filesystem::path SourceDir() {
    // Without the variable the tests must be run from the source root, because the asset path is
    // joined to the current directory.
    const char* dir = std::getenv("MS_SOURCE_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

}  // namespace

TEST_F(LocalizationTest, SelectsTheStoredLanguageElseTheFirstColumn) {
    ASSERT_TRUE(Localization::LoadCSV(kTable, true));
    EXPECT_EQ(Localization::language(), "English");
    EXPECT_EQ(Localization::Get(K::Start), "Start");

    Localization::Reset();
    // The preference is written before the load, since loading is the moment at which the stored
    // language is picked up.
    engine::Prefs::Plain().SetString("Language", "Vietnamese");
    ASSERT_TRUE(Localization::LoadCSV(kTable, true));
    EXPECT_EQ(Localization::language(), "Vietnamese");
    EXPECT_EQ(Localization::Get(K::Start), "Bắt đầu");
}

TEST_F(LocalizationTest, LookupFallbacks) {
    Localization::LoadCSV(kTable);
    ASSERT_TRUE(Localization::SetLanguage("Vietnamese"));
    EXPECT_EQ(engine::Prefs::Plain().GetString("Language"), "Vietnamese");
    EXPECT_EQ(Localization::Get(K::ConfirmLb), "Confirm");  // empty cell: first language
    EXPECT_EQ(Localization::Get(K::CancelLb), "Cancel");    // short row: first language
    EXPECT_EQ(Localization::Get(K::MAX), "MAX");            // no row: the member name
    // Text keys parse ignoring case; anything else comes back as given.
    EXPECT_EQ(Localization::Get("OFF"), "Tắt");
    EXPECT_EQ(Localization::Get("off"), "Tắt");
    EXPECT_EQ(Localization::Get("NONE"), "NONE");
    EXPECT_EQ(Localization::Get("no such key"), "no such key");
    // 3 is a defined number of the enum, yet the text "3" is not turned into that key: text keys
    // match by name, not by value.
    EXPECT_EQ(Localization::Get("3"), "3");
}

TEST_F(LocalizationTest, UnknownLanguageFallsBackToTheFirstOnceAndIsNotStored) {
    Localization::LoadCSV(kTable);
    LogCapture log;
    EXPECT_FALSE(Localization::SetLanguage("Klingon"));
    EXPECT_FALSE(engine::Prefs::Plain().HasKey("Language"));
    EXPECT_EQ(Localization::Get(K::Start), "Start");
    EXPECT_EQ(Localization::Get(K::OFF), "Off");
    // One warning covers the failed SetLanguage and both lookups after it, so a lookup must not
    // report the unknown name again.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Language not found: Klingon"));
    EXPECT_EQ(Localization::language(), "English");
}

TEST_F(LocalizationTest, EmptyLanguageForgetsThePreference) {
    Localization::LoadCSV(kTable);
    Localization::SetLanguage("Japanese");
    ASSERT_TRUE(engine::Prefs::Plain().HasKey("Language"));
    // Clearing returns false just as an unknown name does, so the result alone does not tell the
    // two apart.
    EXPECT_FALSE(Localization::SetLanguage(""));
    EXPECT_FALSE(engine::Prefs::Plain().HasKey("Language"));
}

TEST_F(LocalizationTest, LanguageChangeRaisesTheTableSignal) {
    Localization::LoadCSV(kTable);
    int raised = 0;
    Localization::onLocalize().Connect([&] { ++raised; });
    Localization::SetLanguage("Japanese");
    Localization::SetLanguage("Japanese");  // same name: nothing
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Localization::Get(K::Start), "スタート");
}

TEST_F(LocalizationTest, DuplicateRowTheLaterWinsWithOneWarning) {
    LogCapture log;
    Localization::LoadCSV("KEY,English\nStart,First\nStart,Second\n");
    EXPECT_EQ(Localization::Get(K::Start), "Second");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("Localization key 'Start' is already present"));
}

TEST_F(LocalizationTest, BadRowsAreSkippedWithTheirLineAndTheRestLoads) {
    LogCapture log;
    ASSERT_TRUE(Localization::LoadCSV("KEY,English\nStart,Go\nNotAKey,Oops\nOFF\n\nMAX,Max\n"));
    EXPECT_EQ(Localization::Get(K::Start), "Go");
    EXPECT_EQ(Localization::Get(K::MAX), "Max");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "line 3: 'NotAKey' is not a text key"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "line 4: key 'OFF' has no text"));
    EXPECT_EQ(Localization::dictionary().size(), 2u);
}

TEST_F(LocalizationTest, MissingOrHeaderlessTableLogsAnErrorAndShowsKeys) {
    // bytes is what the loader hands back, with nullopt standing for a resource that could not be
    // read; error is a part of the message expected for it.
    struct Case {
        std::optional<std::string> bytes;
        const char* error;
    };
    for (const Case& c :
         {Case{std::nullopt, "could not be read"}, Case{std::string("KEY\nStart,Go\n"), "no language"},
          Case{std::string(), "empty"}}) {
        Localization::Reset();
        Localization::loadFunction = [&](std::string_view) { return c.bytes; };
        LogCapture log;
        EXPECT_EQ(Localization::Get(K::Start), "Start");
        EXPECT_EQ(Localization::Get(K::ConfirmLb), "ConfirmLb");
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.error;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "No localization data present"));
        // Two lookups ran, but the count stays at one error of each kind, so a failed load must
        // not be logged anew for each lookup.
        EXPECT_EQ(log.Count(LogLevel::Error), 2u) << "one load error, one missing-data error";
    }
}

TEST_F(LocalizationTest, FirstLookupLoadsLazilyAndTheStartUpLoadMergesQuietly) {
    int reads = 0;
    Localization::loadFunction = [&](std::string_view name) -> std::optional<std::string> {
        ++reads;
        EXPECT_EQ(name, "Localization");
        return std::string(kTable);
    };
    engine::Prefs::Plain().SetString("Language", "Japanese");
    EXPECT_EQ(Localization::Get(K::OFF), "オフ");
    EXPECT_EQ(reads, 1);
    LogCapture log;
    // The second load brings the same rows again. Duplicate warnings are meant for repeats inside
    // one table, so merging over rows already loaded must stay silent, and the chosen language
    // must survive it.
    ASSERT_TRUE(Localization::LoadResource("Localization", true));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(Localization::Get(K::OFF), "オフ");
}

TEST_F(LocalizationTest, MergingAddsLanguagesAndKeepsOtherColumns) {
    Localization::LoadCSV("KEY,English,Vietnamese\nStart,Start,Bắt đầu\nOFF,Off,Tắt\n");
    // The second table lists its languages in another order, so columns have to be matched by name
    // and not by position. English keeps its place, and Japanese, being new, goes to the end of
    // the list.
    Localization::LoadCSV("KEY,Japanese,English\nStart,スタート,Begin\n", true);
    EXPECT_EQ(Localization::knownLanguages(),
              (std::vector<std::string>{"English", "Vietnamese", "Japanese"}));
    Localization::SetLanguage("Japanese");
    EXPECT_EQ(Localization::Get(K::Start), "スタート");
    EXPECT_EQ(Localization::Get(K::OFF), "Off");  // the new column starts as a copy of the first
    Localization::SetLanguage("English");
    // Start had an English text already; the merged table overwrites it, while the Vietnamese
    // column, absent from that table, stays untouched.
    EXPECT_EQ(Localization::Get(K::Start), "Begin");
    Localization::SetLanguage("Vietnamese");
    EXPECT_EQ(Localization::Get(K::Start), "Bắt đầu");
}

TEST_F(LocalizationTest, PlaceholderCheckReportsTranslationsMissingOne) {
    Localization::LoadCSV(
        "KEY,English,Vietnamese,Japanese\n"
        "Level,Lv. {0},Cấp,Lv. {0}\n"                       // Vietnamese lacks {0}
        "Stage,Stage {0},,ステージ\n"                       // empty Vietnamese is fine; Japanese lacks {0}
        "Searching,{0}/{1} {2}%,{0}/{1} {2}%,{0} {2}%\n");  // Japanese lacks {1}
    LogCapture log;
    // The result counts the failing texts: Vietnamese for Level, Japanese for Stage and Japanese
    // for Searching make 3.
    EXPECT_EQ(LocalizeValidateManager::CheckRude(Localization::dictionary()), 3);
    // The number after the key is the language column, counted from 0 for English: 1 is Vietnamese
    // and 2 is Japanese.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "====  Rude 1:Level   1======"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "====  Rude 1:Stage   2======"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "====  Rude 1:Searching   2======"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Phải cùng định dạng string.format"));
}

TEST_F(LocalizationTest, ShippedTableLoadsCleanlyAndCoversEveryKey) {
    std::string bytes = ReadFile(SourceDir() / "assets" / "Localization.csv");
    ASSERT_FALSE(bytes.empty());
    LogCapture log;
    ASSERT_TRUE(Localization::LoadCSV(bytes, true));
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Messages().empty()) << log.Messages().front().second;
    EXPECT_EQ(Localization::knownLanguages(),
              (std::vector<std::string>{"English", "Vietnamese", "Japanese"}));

    const auto& table = Localization::dictionary();
    for (K key : EnumValues<K>()) {
        std::string_view name = EnumName(key);
        // NONE and the reserved names are no real texts, so they may go without a row.
        if (key == K::NONE || name.starts_with("Reserved")) continue;
        auto it = table.find(key);
        ASSERT_NE(it, table.end()) << name << " has no row";
        // Column 0 is English, as the language list above confirms. Other languages fall back to
        // it, so a gap there would leave a key with no text at all. The cell is tested for
        // presence before it is read.
        ASSERT_TRUE(it->second[0] && !it->second[0]->empty()) << name << " has no English text";
    }
    EXPECT_EQ(LocalizeValidateManager::CheckRude(table), 0);
}

TEST(KeyLocalizationTest, FixedNumbersAndContiguousValues) {
    // Contiguous from 0; keys added after the last numbered one follow it.
    EXPECT_GE(EnumCount<K>(), 1210u);
    // With values starting at 0, the last value plus one equals the count only if no number is
    // skipped: 1209 + 1 = 1210 for the smallest enum allowed here.
    EXPECT_EQ(EnumToInt(EnumValues<K>().back()) + 1, static_cast<int>(EnumCount<K>()));
    EXPECT_TRUE(EnumIsDefined<K>(0) && EnumIsDefined<K>(1209) &&
                !EnumIsDefined<K>(static_cast<int>(EnumCount<K>())));
    struct Fixed {
        K key;
        int value;
    };
    // These pairs pin keys along the whole range. A key inserted in the middle would shift the
    // ones after it and fail here, so new keys belong at the end.
    for (Fixed f :
         {Fixed{K::commond_no, 0}, Fixed{K::Percent, 1}, Fixed{K::Recharge, 2}, Fixed{K::Floor, 433},
          Fixed{K::Save, 434}, Fixed{K::NONE, 438}, Fixed{K::QuitTit, 528}, Fixed{K::QuitDes, 529},
          Fixed{K::Notify_FullDailyBossTries, 1208}, Fixed{K::Notify_FullRushTime, 1209}})
        EXPECT_EQ(EnumToInt(f.key), f.value) << EnumName(f.key);
}

TEST_F(LocalizationTest, TextsThatAreNotUtf8AreReadAsLatin1WithTheirLineNamed) {
    LogCapture log;
    // "Không" in Latin-1 has no UTF-8 form of its own: \xF4 alone is invalid.
    ASSERT_TRUE(Localization::LoadCSV("KEY,English,Vietnamese\nStart,Go,Kh\xF4ng\nOFF,Off,T\xE1t\n"));
    Localization::SetLanguage("Vietnamese");
    EXPECT_EQ(Localization::Get(K::Start), "Không");
    EXPECT_EQ(Localization::Get(K::OFF), "Tát");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "line 2: a text of 'Start' is not valid UTF-8"))
        << log.Messages().size();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "line 3: a text of 'OFF' is not valid UTF-8"));
}

TEST_F(LocalizationTest, AHeaderWithoutRowsIsWarnedOf) {
    LogCapture log;
    // The load still returns true, as the header is valid; the blank second line does not count as
    // a row.
    ASSERT_TRUE(Localization::LoadCSV("KEY,English,Vietnamese\n\n"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "header (line 1) and no rows"));
}

TEST_F(LocalizationTest, AStrayQuoteIsWarnedOfWithTheLineItOpenedOn) {
    // The record rules stay: the quote runs on to the next one, or to the end.
    std::string table = "KEY,English\nStart,\"Go\nOFF,Off\n";
    for (int i = 0; i < 8; ++i) table += "MAX,Max\n";
    table += "ConfirmLb,Confirm\"\n";
    LogCapture log;
    ASSERT_TRUE(Localization::LoadCSV(table));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "line 2: a quoted cell opened here takes 11 lines, to line 12"))
        << (log.Messages().empty() ? "" : log.Messages().front().second);

    log.Clear();
    Localization::Reset();
    ASSERT_TRUE(Localization::LoadCSV("KEY,English\nStart,Go\nOFF,\"Off\nMAX,Max\nCancelLb,Cancel\n"));
    EXPECT_EQ(Localization::Get(K::Start), "Go");
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "line 3: a quoted cell opened here is still open at the end of the table (3 lines)"));

    // A quoted text of a few lines is no runaway.
    log.Clear();
    Localization::Reset();
    ASSERT_TRUE(Localization::LoadCSV("KEY,English\nStart,\"one\ntwo\nthree\"\n"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(LocalizationTest, ManyBadRowsGiveTheFirstFewWarningsAndACount) {
    std::string table = "KEY,English\n";
    for (int i = 0; i < 1000; ++i) table += "Start,Go\n";
    LogCapture log;
    ASSERT_TRUE(Localization::LoadCSV(table));
    EXPECT_EQ(log.Count(LogLevel::Warning), 6u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Localization key 'Start' is already present (line 3)"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "994 more duplicate keys not listed (999 in all)"));
}

TEST_F(LocalizationTest, ALanguageNameFromTheTableSurvivesTheLoadItTriggers) {
    // A header-only table leaves the dictionary empty, so selecting a language
    // loads the resource, which replaces the language list the name came from.
    Localization::loadFunction = [](std::string_view) { return std::optional<std::string>(kTable); };
    ASSERT_TRUE(Localization::LoadCSV("KEY,English,Japanese\n"));
    ASSERT_EQ(Localization::knownLanguages().size(), 2u);
    // The argument refers to a string inside the list that the load replaces, so SetLanguage must
    // copy the name before it loads. Index 1 is Japanese in this short header but Vietnamese in
    // the loaded table, so re-reading the index would pick the wrong language.
    EXPECT_TRUE(Localization::SetLanguage(Localization::knownLanguages()[1]));
    EXPECT_EQ(Localization::language(), "Japanese");
    EXPECT_EQ(Localization::Get(K::Start), "スタート");
}
