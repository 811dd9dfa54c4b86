/*
 * Covers the logger's tag handling, its minimum level and its limits on repeated or long lines.
 * LogCapture collects what gets through, so the last two tests look at the messages left after
 * filtering.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "support/LogCapture.h"

using engine::Logger;

TEST(Log, TagsAreStrippedOrTurnedIntoColours) {
    // Known tags go while unknown ones stay, so ordinary text in angle brackets is not lost.
    EXPECT_EQ(Logger::StripTags("<color=red>Hi</color> <b>there</b> <unknown>"), "Hi there <unknown>");
    EXPECT_EQ(Logger::StripTags("a < b"), "a < b");
    std::string ansi = Logger::ToAnsi("<color=#00FF00>ok</color>");
    // The hex colour 00FF00 becomes the decimal triple 0;255;0 in a 24-bit ANSI colour sequence.
    EXPECT_NE(ansi.find("\x1b[38;2;0;255;0m"), std::string::npos);
    EXPECT_NE(ansi.find("ok"), std::string::npos);
    EXPECT_EQ(ansi.find("<color"), std::string::npos);
}

TEST(Log, CaptureSeesLevelsAndRespectsMinimum) {
    testing_support::LogCapture cap;
    engine::Log("info");
    engine::LogWarning("warn");
    engine::Logger::SetMinLevel(engine::LogLevel::Error);
    engine::LogWarning("hidden");
    engine::LogError("err");
    // The level is static, so it is put back to Info for the tests that follow.
    engine::Logger::SetMinLevel(engine::LogLevel::Info);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "warn"));
    EXPECT_FALSE(cap.Contains("hidden"));
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 1u);
}

TEST(Log, RepeatedLinesOfAKeyAreLimitedAndLongOnesCut) {
    testing_support::LogCapture capture;
    for (int i = 0; i < 1000; ++i)
        engine::LogLimited(engine::LogLevel::Warning, "flood", "push " + std::to_string(i));
    engine::LogLimited(engine::LogLevel::Warning, "other", std::string(100000, 'x'));
    std::vector<std::string> lines;
    for (const auto& [level, text] : capture.Messages()) lines.push_back(text);
    // The flood leaves eight lines: the first five, then the 10th, 100th and 1000th. The other key
    // has its own count and adds the ninth.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[4], "push 4");
    EXPECT_EQ(lines[5], "push 9 (10 lines like this so far; the ones between are left out)");
    EXPECT_EQ(lines[7], "push 999 (1000 lines like this so far; the ones between are left out)");
    EXPECT_EQ(lines[8], std::string(engine::Logger::kMaxLine, 'x') + "... (100000 characters)");
}
