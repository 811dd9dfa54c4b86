/*
 * Checks RemoteConfig, which reads its values from a JSON file in two steps: Fetch loads a set and
 * records the outcome in Info, and Activate makes that set visible to GetValue and Keys. Its state
 * and the current clock are static, so the fixture resets both around each test. A fake clock,
 * starting at midnight on 1 January 2024, lets the tests move through cache lifetimes and
 * throttling without waiting. How a single value's text is parsed is tested apart, without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/FakeClock.h"
#include "engine/platform/RemoteConfig.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::DateTime;
using engine::RemoteConfig;
using engine::RemoteConfigValue;
using engine::RemoteFetchFailureReason;
using engine::RemoteFetchMode;
using engine::RemoteFetchStatus;
using engine::RemoteFetchTask;
using engine::TimeSpan;

namespace {

class RemoteConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Clears what an earlier test may have left in the static state before this test's clock
        // and source go in.
        RemoteConfig::Reset();
        engine::Clock::SetCurrent(clock);
        RemoteConfig::SetSourceFile(source);
    }
    void TearDown() override {
        RemoteConfig::Reset();
        // Takes the fake clock out of its static place, so that later tests do not run on it.
        engine::Clock::SetCurrent(nullptr);
    }

    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // following Fetch. Opening it also drops the earlier content, and binary mode keeps the bytes
    // as given.
    void WriteSource(const std::string& text) { std::ofstream(source, std::ios::binary) << text; }
    std::string Text(const std::string& key) {
        auto value = RemoteConfig::GetValue(key);
        // The marker tells a key that is not there from one whose text is empty.
        return value ? value->StringValue() : "<unknown>";
    }

    // Must stay above source, which is built from it: members are initialized in the order of
    // declaration.
    testing_support::TempDir dir;
    std::filesystem::path source = dir / "RemoteConfig.json";
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
    testing_support::LogCapture log;
};

}  // namespace

TEST(RemoteConfigValue, ReadsTheWholeTextAsNumberOrBoolean) {
    // One text and what each accessor makes of it; nullopt means that the text cannot be read as
    // that type.
    struct Case {
        std::string text;
        std::optional<std::int64_t> asLong;
        std::optional<double> asDouble;
        std::optional<bool> asBool;
    };
    // The whole text has to fit, so a space at either end or a decimal comma rules out a number.
    // "1e3" is a double but not an integer, and 9223372036854775808 is 2^63, one more than a
    // 64-bit signed integer holds, so it is left as a double. Of the numbers here, 1 and 0 alone
    // count as booleans, while the words match in any case.
    const std::vector<Case> cases = {
        {"12", 12, 12.0, std::nullopt},
        {"-3", -3, -3.0, std::nullopt},
        {"0.5", std::nullopt, 0.5, std::nullopt},
        {"1e3", std::nullopt, 1000.0, std::nullopt},
        {"1", 1, 1.0, true},
        {"0", 0, 0.0, false},
        {"TRUE", std::nullopt, std::nullopt, true},
        {"Off", std::nullopt, std::nullopt, false},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {" 3", std::nullopt, std::nullopt, std::nullopt},
        {"3 ", std::nullopt, std::nullopt, std::nullopt},
        {"0,5", std::nullopt, std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt, std::nullopt},
        {"9223372036854775808", std::nullopt, 9223372036854775808.0, std::nullopt},
        {"2", 2, 2.0, std::nullopt},
    };
    for (const Case& c : cases) {
        RemoteConfigValue value(c.text);
        EXPECT_EQ(value.StringValue(), c.text);
        EXPECT_EQ(value.LongValue(), c.asLong) << '"' << c.text << '"';
        EXPECT_EQ(value.DoubleValue(), c.asDouble) << '"' << c.text << '"';
        EXPECT_EQ(value.BooleanValue(), c.asBool) << '"' << c.text << '"';
    }
}

TEST_F(RemoteConfigTest, FetchedValuesAreKnownOnlyOnceActivated) {
    WriteSource(
        R"({"name": "squad", "count": 3, "rate": 0.25, "on": true, "table": {"a": [1, 2]}, "gone": null})");
    EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, RemoteFetchStatus::Failure);  // no fetch yet
    // Before the first fetch the status is already Failure; the reason Invalid tells this from a
    // fetch that went wrong, which gives Error.
    EXPECT_EQ(RemoteConfig::Info().lastFetchFailureReason, RemoteFetchFailureReason::Invalid);

    clock->Advance(90);
    EXPECT_EQ(RemoteConfig::Fetch(TimeSpan()), RemoteFetchTask::Completed);
    EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, RemoteFetchStatus::Success);
    EXPECT_EQ(RemoteConfig::Info().fetchTime, DateTime(2024, 1, 1, 0, 1, 30));
    // The fetch has succeeded, yet its values stay out of sight until Activate.
    EXPECT_TRUE(RemoteConfig::Keys().empty());
    EXPECT_FALSE(RemoteConfig::GetValue("name"));

    EXPECT_TRUE(RemoteConfig::Activate());
    EXPECT_FALSE(RemoteConfig::Activate());  // nothing new since
    // Keys come back sorted, not in file order, and the null entry is left out.
    EXPECT_EQ(RemoteConfig::Keys(), (std::vector<std::string>{"count", "name", "on", "rate", "table"}));
    EXPECT_EQ(Text("name"), "squad");
    EXPECT_EQ(Text("count"), "3");
    EXPECT_EQ(Text("rate"), "0.25");
    EXPECT_EQ(Text("on"), "true");
    // A nested object is handed out as compact JSON text, without the spaces of the source.
    EXPECT_EQ(Text("table"), R"({"a":[1,2]})");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"gone\" has no value"));
}

TEST_F(RemoteConfigTest, ABadSourceIsAFailedFetchThatKeepsTheActiveValues) {
    WriteSource(R"({"name": "squad"})");
    ASSERT_EQ(RemoteConfig::Fetch(TimeSpan()), RemoteFetchTask::Completed);
    RemoteConfig::Activate();
    const DateTime goodFetch = RemoteConfig::Info().fetchTime;

    struct Case {
        const char* what;
        std::optional<std::string> text;  // nullopt: the source is the given path as it stands
        std::filesystem::path path;
        // A piece of text expected both in Info's failure message and in the logged warning.
        const char* reason;
    };
    // The byte \xff cannot occur in UTF-8. The last row's value alone is as long as the limit, so
    // the nine characters of JSON around it take the file over.
    const std::vector<Case> cases = {
        {"no source", std::nullopt, {}, "no source file is set"},
        {"missing", std::nullopt, dir / "absent.json", "does not exist"},
        {"a folder", std::nullopt, dir.Path(), "is not a regular file"},
        {"not JSON", "{\"name\": ", source, "is not valid JSON"},
        {"bad UTF-8", "{\"name\": \"\xff\"}", source, "is not valid JSON"},
        {"an array", "[1, 2]", source, "holds no JSON object"},
        {"too large", "{\"k\": \"" + std::string(RemoteConfig::kMaxSourceBytes, 'x') + "\"}", source,
         "is larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows with a text rewrite the usual source file; the others leave it alone and point to a
        // different path or to none.
        if (c.text) WriteSource(*c.text);
        RemoteConfig::SetSourceFile(c.path);
        // Two rows share the reason "is not valid JSON", so an old warning could otherwise satisfy
        // the check for a later row.
        log.Clear();
        EXPECT_EQ(RemoteConfig::Fetch(TimeSpan()), RemoteFetchTask::Faulted);
        EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, RemoteFetchStatus::Failure);
        EXPECT_EQ(RemoteConfig::Info().lastFetchFailureReason, RemoteFetchFailureReason::Error);
        EXPECT_NE(RemoteConfig::Info().failureMessage.find(c.reason), std::string::npos)
            << RemoteConfig::Info().failureMessage;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.reason));
        // A failed fetch leaves nothing to activate, so the values from before the loop stay in
        // force.
        EXPECT_FALSE(RemoteConfig::Activate());
        EXPECT_EQ(Text("name"), "squad");
        EXPECT_EQ(RemoteConfig::Info().fetchTime, goodFetch);
    }
}

TEST_F(RemoteConfigTest, AFetchWithinTheCacheLifetimeReusesTheLastOne) {
    WriteSource(R"({"v": "first"})");
    const TimeSpan sixHours(6, 0, 0);
    ASSERT_EQ(RemoteConfig::Fetch(sixHours), RemoteFetchTask::Completed);
    RemoteConfig::Activate();
    WriteSource(R"({"v": "second"})");

    // One second short of six hours: the call completes without taking in the changed file, so
    // there is nothing to activate and the fetch time stays that of the first fetch.
    clock->Advance(TimeSpan(5, 59, 59));
    EXPECT_EQ(RemoteConfig::Fetch(sixHours), RemoteFetchTask::Completed);
    EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, RemoteFetchStatus::Success);
    EXPECT_FALSE(RemoteConfig::Activate());
    EXPECT_EQ(Text("v"), "first");
    EXPECT_EQ(RemoteConfig::Info().fetchTime, DateTime(2024, 1, 1));

    clock->Advance(1);  // six hours old: stale
    EXPECT_EQ(RemoteConfig::Fetch(sixHours), RemoteFetchTask::Completed);
    EXPECT_TRUE(RemoteConfig::Activate());
    EXPECT_EQ(Text("v"), "second");

    WriteSource(R"({"v": "third"})");
    EXPECT_EQ(RemoteConfig::Fetch(TimeSpan()), RemoteFetchTask::Completed);  // lifetime 0 always reads
    EXPECT_TRUE(RemoteConfig::Activate());
    EXPECT_EQ(Text("v"), "third");

    WriteSource(R"({"v": "fourth"})");
    // The clock now stands before the last fetch, which makes its age negative. A plain "age below
    // six hours" test would take that for fresh.
    clock->Advance(-86400.0);  // a clock set back a day does not keep the last fetch fresh
    EXPECT_EQ(RemoteConfig::Fetch(sixHours), RemoteFetchTask::Completed);
    EXPECT_TRUE(RemoteConfig::Activate());
    EXPECT_EQ(Text("v"), "fourth");
}

TEST_F(RemoteConfigTest, SwitchesMakeFetchesFailThrottleStayPendingOrCancel) {
    WriteSource(R"({"v": "x"})");

    RemoteConfig::SetFetchMode(RemoteFetchMode::Cancel);
    EXPECT_EQ(RemoteConfig::Fetch(TimeSpan()), RemoteFetchTask::Canceled);
    EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, RemoteFetchStatus::Failure);  // as before the call
    EXPECT_EQ(RemoteConfig::Info().lastFetchFailureReason, RemoteFetchFailureReason::Invalid);

    RemoteConfig::SetFetchMode(RemoteFetchMode::Pending);
    // The task completes although no values have arrived, so a caller has to look at the status as
    // well as at the task.
    EXPECT_EQ(RemoteConfig::Fetch(TimeSpan()), RemoteFetchTask::Completed);
    EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, RemoteFetchStatus::Pending);
    EXPECT_FALSE(RemoteConfig::Activate());

    RemoteConfig::SetFetchMode(RemoteFetchMode::Fail);
    EXPECT_EQ(RemoteConfig::Fetch(TimeSpan()), RemoteFetchTask::Faulted);
    EXPECT_EQ(RemoteConfig::Info().lastFetchFailureReason, RemoteFetchFailureReason::Error);

    RemoteConfig::SetFetchMode(RemoteFetchMode::Throttle, TimeSpan(0, 5, 0));
    EXPECT_EQ(RemoteConfig::Fetch(TimeSpan()), RemoteFetchTask::Faulted);
    EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, RemoteFetchStatus::Failure);
    EXPECT_EQ(RemoteConfig::Info().lastFetchFailureReason, RemoteFetchFailureReason::Throttled);
    // The end is the clock's time plus the given span: midnight plus five minutes.
    EXPECT_EQ(RemoteConfig::Info().throttledEndTime, DateTime(2024, 1, 1, 0, 5, 0));

    // Going back to Normal does not lift the throttling. It runs by the clock: a fetch at 4:59
    // still fails, and one at 5:00 goes through.
    RemoteConfig::SetFetchMode(RemoteFetchMode::Normal);
    clock->Advance(TimeSpan(0, 4, 59));
    EXPECT_EQ(RemoteConfig::Fetch(TimeSpan()), RemoteFetchTask::Faulted);  // still throttled
    EXPECT_EQ(RemoteConfig::Info().lastFetchFailureReason, RemoteFetchFailureReason::Throttled);
    clock->Advance(1);
    EXPECT_EQ(RemoteConfig::Fetch(TimeSpan()), RemoteFetchTask::Completed);
    EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, RemoteFetchStatus::Success);
    EXPECT_TRUE(RemoteConfig::Activate());
    EXPECT_EQ(Text("v"), "x");

    // The mode is still Normal here, so the failure comes from the availability switch alone.
    RemoteConfig::SetAvailable(false);
    EXPECT_EQ(RemoteConfig::Fetch(TimeSpan()), RemoteFetchTask::Faulted);
    EXPECT_NE(RemoteConfig::Info().failureMessage.find("not available"), std::string::npos);
}
