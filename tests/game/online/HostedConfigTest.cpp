/*
 * Tests the hosted remote settings on a simulated service that takes its values from a JSON file
 * and its time from a fake clock. A test writes the file, fetches, and reads through the getters;
 * a successful fetch activates the new values, and a failed one leaves the old ones. The last two
 * tests cover the other source, the settings cached in the prefs, which Init reads at the start.
 * Settings, service and clock are process-wide, so the fixture sets them up before a test and
 * releases them after it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/FakeClock.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/storage/Prefs.h"
#include "game/online/KorvaRemoteConfig.h"
#include "support/LogCapture.h"
#include "support/PrefsFixture.h"

using engine::RemoteConfig;
using engine::RemoteFetchMode;

// Target of the JSON reads. The generated reader wants both keys present and is found through the
// type's namespace, so the macro has to stay beside the type. The type's name also appears in the
// warning checked below.
struct HostedReward {
    int gold = 0;
    std::string item;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(HostedReward, gold, item)

namespace {

// The hosted half of the remote settings on the engine's stand-in service,
// its values from a file in the test's folder, on a fake wall clock.
class HostedConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        KorvaRemoteConfig::Reset();
        RemoteConfig::Reset();
        engine::Clock::SetCurrent(clock);
        RemoteConfig::SetSourceFile(source);
    }
    void TearDown() override {
        KorvaRemoteConfig::Reset();
        RemoteConfig::Reset();
        // Detaches the fake clock, so that later tests do not run on this test's time.
        engine::Clock::SetCurrent(nullptr);
    }

    // Replaces the old content. The temporary stream closes at the end of the statement, so the
    // next fetch finds the whole text.
    void WriteSource(const std::string& text) { std::ofstream(source, std::ios::binary) << text; }
    // The lines the completion step logged (the service's own reasons left out).
    std::vector<std::string> CompletionLines() const {
        std::vector<std::string> lines;
        // A search from position 0 backwards can match just at the start, so this is a prefix
        // test.
        for (const auto& [level, text] : log.Messages())
            if (text.rfind("RemoteConfig:", 0) != 0) lines.push_back(text);
        return lines;
    }

    testing_support::PrefsFixture prefs;
    // Built from the prefs folder, so it has to be declared after the prefs.
    std::filesystem::path source = prefs.Dir() / "RemoteConfig.json";
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
    testing_support::LogCapture log;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(HostedConfigTest, EachFetchOutcomeLogsItsLines) {
    WriteSource(R"({"v": "x"})");
    struct Case {
        RemoteFetchMode mode;
        Lines lines;
    };
    // In order: each case starts where the one before left the service.
    const std::vector<Case> cases = {
        {RemoteFetchMode::Cancel, {"Fetch canceled."}},
        {RemoteFetchMode::Pending, {"Fetch completed successfully!", "Latest Fetch call still pending."}},
        {RemoteFetchMode::Fail, {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        {RemoteFetchMode::Throttle,
         {"Fetch encountered an error.", "Fetch throttled until 01/01/2024 00:01:00"}},
        {RemoteFetchMode::Normal,
         {"Fetch encountered an error.", "Fetch throttled until 01/01/2024 00:01:00"}},
    };
    // The clock stands at 00:00:00 throughout. Throttle sets a limit that ends at 00:01:00, and
    // the Normal row still meets it: changing the mode does not lift a limit that is running.
    for (const Case& c : cases) {
        RemoteConfig::SetFetchMode(c.mode);
        log.Clear();
        KorvaRemoteConfig::FetchDataNow();
        EXPECT_EQ(CompletionLines(), c.lines) << static_cast<int>(c.mode);
    }
    // None of the five outcomes activated a value, so the default still comes back.
    EXPECT_EQ(KorvaRemoteConfig::GetStringConfig("v", "none"), "none");

    // 61 seconds is one past the limit, and the mode is still Normal, so this fetch gets through
    // and logs 00:01:01 as its time.
    clock->Advance(61);
    log.Clear();
    KorvaRemoteConfig::FetchDataNow();
    EXPECT_EQ(CompletionLines(),
              (Lines{"Fetch completed successfully!",
                     "Remote data loaded and ready (last fetch time 01/01/2024 00:01:01)."}));
    EXPECT_EQ(KorvaRemoteConfig::GetStringConfig("v", "none"), "x");  // activated

    // A missing source fails the fetch, but the "x" activated before stays readable.
    RemoteConfig::SetSourceFile(prefs.Dir() / "absent.json");
    log.Clear();
    KorvaRemoteConfig::FetchDataNow();
    EXPECT_EQ(CompletionLines(), (Lines{"Fetch encountered an error.", "Fetch failed for unknown reason"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "absent.json does not exist"));
    EXPECT_EQ(KorvaRemoteConfig::GetStringConfig("v", "none"), "x");
}

TEST_F(HostedConfigTest, FetchDataReusesAFetchYoungerThanSixHoursAndFetchDataNowDoesNot) {
    WriteSource(R"({"v": "first"})");
    KorvaRemoteConfig::FetchData();
    EXPECT_EQ(KorvaRemoteConfig::GetStringConfig("v", ""), "first");
    WriteSource(R"({"v": "second"})");

    // The first fetch was at 00:00:00, so at 05:59:00 it is one minute short of six hours and is
    // reused. The logged time is still that of the first fetch.
    clock->Advance(engine::TimeSpan(5, 59, 0));
    log.Clear();
    KorvaRemoteConfig::FetchData();
    EXPECT_EQ(KorvaRemoteConfig::GetStringConfig("v", ""), "first");
    EXPECT_TRUE(log.Contains("(last fetch time 01/01/2024 00:00:00)."));

    // This skips the age check and also starts a new six hours, from 05:59:00.
    KorvaRemoteConfig::FetchDataNow();
    EXPECT_EQ(KorvaRemoteConfig::GetStringConfig("v", ""), "second");

    WriteSource(R"({"v": "third"})");
    // It is now 11:59:00, exactly six hours after the last fetch, and that already counts as too
    // old.
    clock->Advance(engine::TimeSpan(6, 0, 0));
    KorvaRemoteConfig::FetchData();
    EXPECT_EQ(KorvaRemoteConfig::GetStringConfig("v", ""), "third");
}

TEST_F(HostedConfigTest, GettersGiveTheHostedValueOrTheirDefault) {
    WriteSource(
        R"({"text": "squad", "empty": "", "int": 12, "negative": "-7", "fraction": 0.5, "big": 3000000000,
                   "huge": "1e39", "word": "yes", "two": 2, "flag": true, "off": "0"})");
    EXPECT_EQ(KorvaRemoteConfig::GetIntConfig("int", -1), -1);  // nothing fetched yet
    KorvaRemoteConfig::FetchDataNow();

    EXPECT_EQ(KorvaRemoteConfig::GetStringConfig("text", "d"), "squad");
    // A hosted empty text is a value and wins over the default; just an unknown key gives "d".
    EXPECT_EQ(KorvaRemoteConfig::GetStringConfig("empty", "d"), "");
    // A hosted number can be read as text.
    EXPECT_EQ(KorvaRemoteConfig::GetStringConfig("int", "d"), "12");
    EXPECT_EQ(KorvaRemoteConfig::GetStringConfig("unknown", "d"), "d");

    struct IntCase {
        const char* key;
        int expected;
    };
    // The text "-7" is parsed, but a fraction is not truncated, and 3000000000 exceeds the largest
    // int, 2147483647, so it gives the default and does not wrap.
    for (const IntCase& c :
         {IntCase{"int", 12}, IntCase{"negative", -7}, IntCase{"fraction", -1}, IntCase{"big", -1},
          IntCase{"text", -1}, IntCase{"empty", -1}, IntCase{"unknown", -1}})
        EXPECT_EQ(KorvaRemoteConfig::GetIntConfig(c.key, -1), c.expected) << c.key;

    struct FloatCase {
        const char* key;
        float expected;
    };
    // 1e39 is more than a float can hold, about 3.4e38, and gives the default and not infinity.
    for (const FloatCase& c : {FloatCase{"fraction", 0.5f}, FloatCase{"int", 12.0f}, FloatCase{"huge", -1.0f},
                               FloatCase{"word", -1.0f}, FloatCase{"unknown", -1.0f}})
        EXPECT_EQ(KorvaRemoteConfig::GetFloatConfig(c.key, -1.0f), c.expected) << c.key;

    struct BoolCase {
        const char* key;
        bool fallback;
        bool expected;
    };
    // "two" appears with both fallbacks to prove that 2 is neither true nor false here.
    // PlayfabBoolConfig differs: it reads "2" as false even when the default is true.
    for (const BoolCase& c :
         {BoolCase{"flag", false, true}, BoolCase{"word", false, true}, BoolCase{"off", true, false},
          BoolCase{"two", true, true}, BoolCase{"two", false, false}, BoolCase{"unknown", true, true}})
        EXPECT_EQ(KorvaRemoteConfig::GetBoolConfig(c.key, c.fallback), c.expected) << c.key;
}

TEST_F(HostedConfigTest, JsonConfigReadsAKnownTextOrWarnsAndGivesNotFound) {
    // reward is a nested object and quoted is a text that holds JSON; both must read the same way.
    WriteSource(R"({"reward": {"gold": 50, "item": "key"}, "quoted": "{\"gold\": 7, \"item\": \"gem\"}",
                   "empty": "", "broken": "{\"gold\": ", "wrongType": "{\"gold\": \"many\", \"item\": \"x\"}"})");
    KorvaRemoteConfig::FetchDataNow();
    // Drops the lines of the fetch, so that the check for silence below sees just the reads.
    log.Clear();

    HostedReward reward;
    ASSERT_TRUE(KorvaRemoteConfig::GetJsonConfig("reward", reward));
    EXPECT_EQ(reward.gold, 50);
    EXPECT_EQ(reward.item, "key");
    ASSERT_TRUE(KorvaRemoteConfig::GetJsonConfig("quoted", reward));
    EXPECT_EQ(reward.gold, 7);

    // An empty or unknown key gives false without a warning; a warning is kept for text that is
    // there but cannot be read.
    EXPECT_FALSE(KorvaRemoteConfig::GetJsonConfig("empty", reward));
    EXPECT_FALSE(KorvaRemoteConfig::GetJsonConfig("unknown", reward));
    EXPECT_TRUE(log.Messages().empty());

    struct Case {
        const char* key;
        const char* exception;
    };
    // broken stops in the middle of the object, so parsing fails. wrongType parses, but its gold
    // is a text, so the conversion fails.
    for (const Case& c : {Case{"broken", "parse_error"}, Case{"wrongType", "type_error"}}) {
        log.Clear();
        EXPECT_FALSE(KorvaRemoteConfig::GetJsonConfig(c.key, reward));
        ASSERT_EQ(log.Messages().size(), 1u);
        EXPECT_EQ(log.Messages()[0].first, engine::LogLevel::Warning);
        const std::string& line = log.Messages()[0].second;
        // Compares the start of the line up to the kind of exception and leaves out the library's
        // own wording after it.
        EXPECT_EQ(line.rfind(std::string("GetJsonConfig HostedReward , key ") + c.key +
                                 ", exception: [json.exception." + c.exception,
                             0),
                  0u)
            << line;
    }
    // 7 and "gem" come from the quoted read. A failure must not leave the caller's object half
    // filled.
    EXPECT_EQ(reward.gold, 7);  // a failed read keeps the value
    EXPECT_EQ(reward.item, "gem");
}

TEST_F(HostedConfigTest, InitReadsTheCachedSettingsOncePerRun) {
    EXPECT_FALSE(KorvaRemoteConfig::IsInit());
    // The cache is a JSON object whose values are texts, numbers included, kept under a key in the
    // plain prefs.
    engine::Prefs::Plain().SetString(KorvaRemoteConfig::kCacheKey,
                                     R"({"log_client_data_handle":"0","n":"4"})");
    KorvaRemoteConfig::Init();
    EXPECT_TRUE(KorvaRemoteConfig::IsInit());
    EXPECT_TRUE(KorvaRemoteConfig::IsInitSuccess());
    EXPECT_FALSE(KorvaRemoteConfig::PlayfabBoolConfig("log_client_data_handle", true));
    EXPECT_EQ(KorvaRemoteConfig::PlayfabIntConfig("n", 0), 4);

    // The cache now says 5, but Init has already run, so both calls below must leave n at 4.
    engine::Prefs::Plain().SetString(KorvaRemoteConfig::kCacheKey, R"({"n":"5"})");
    KorvaRemoteConfig::Init();
    KorvaRemoteConfig::FetchDataNow();  // the first fetch does not start it again either
    EXPECT_EQ(KorvaRemoteConfig::PlayfabIntConfig("n", 0), 4);

    // Reset allows another start, and this time FetchData begins it and picks up the 5. With the
    // service unavailable the start counts as done but not successful, and the cached settings are
    // read all the same.
    KorvaRemoteConfig::Reset();
    RemoteConfig::SetAvailable(false);
    KorvaRemoteConfig::FetchData();  // a fetch before any start runs it
    EXPECT_TRUE(KorvaRemoteConfig::IsInit());
    EXPECT_FALSE(KorvaRemoteConfig::IsInitSuccess());
    EXPECT_EQ(KorvaRemoteConfig::PlayfabIntConfig("n", 0), 5);
}

TEST_F(HostedConfigTest, AnUnreadableCacheIsLoggedAndLeavesTheSettings) {
    // In turn: an object cut short, an array, a value that is a number and not a text, and a bare
    // text. All four are refused.
    for (const char* cached : {"{\"n\": ", "[\"n\", \"4\"]", "{\"n\": 4}", "\"text\""}) {
        SCOPED_TRACE(cached);
        // Init runs once until a reset, so without this just the first text would be tried.
        KorvaRemoteConfig::Reset();
        // These settings must survive the failed read: n stays 9, and the map is neither emptied
        // nor partly overwritten.
        KorvaRemoteConfig::OnLoadConfig(std::map<std::string, std::string>{{"n", "9"}});
        engine::Prefs::Plain().SetString(KorvaRemoteConfig::kCacheKey, cached);
        log.Clear();
        KorvaRemoteConfig::Init();
        EXPECT_TRUE(KorvaRemoteConfig::IsInit());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Remote settings cache cannot be read"));
        EXPECT_EQ(KorvaRemoteConfig::Config(), (std::map<std::string, std::string>{{"n", "9"}}));
    }
}
