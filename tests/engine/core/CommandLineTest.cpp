/*
 * Feeds argument lists to CommandLine::Parse and checks the resulting options or the error text.
 * Good input is checked field by field, bad input through a table of arguments and expected
 * messages. The preview option is tested apart, because its verdict comes from a callback that the
 * caller supplies.
 */
#include <gtest/gtest.h>

#include "engine/time/CommandLine.h"

using engine::CommandLine;

namespace {

CommandLine::Result ParseArgs(std::vector<const char*> args) {
    // The first argument is the program's name, as in main; without it the parser would be handed
    // a flag in that place. The list is a copy, so the insertion stays local.
    args.insert(args.begin(), "mergesquad");
    return CommandLine::Parse(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, ReadsEveryFlag) {
    // Both ways of giving a value are mixed on purpose: as the next argument and after an equals
    // sign.
    auto r = ParseArgs({"--headless", "--seconds", "60", "--speed=2.5", "--seed", "42", "--data-dir",
                        "/tmp/d", "--assets", "assets"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_DOUBLE_EQ(r.options.seconds, 60);
    EXPECT_DOUBLE_EQ(r.options.speed, 2.5);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.assetsDir, "assets");
    EXPECT_FALSE(r.options.help);

    // Frames get a parse of their own, since they cannot be combined with the seconds above.
    auto f = ParseArgs({"--frames", "10"});
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(f.options.frames, 10);
    // No speed was given here, so this 0 is the default for a run limited by frames.
    EXPECT_DOUBLE_EQ(f.options.speed, 0);  // as fast as possible
    EXPECT_TRUE(ParseArgs({"-h"}).options.help);

    auto shot = ParseArgs({"--screenshot", "shot.png", "--at=2.5"});
    ASSERT_TRUE(shot.ok()) << shot.error;
    EXPECT_EQ(shot.options.screenshot, "shot.png");
    EXPECT_EQ(shot.options.at, 2.5);
    // Taking a screenshot does not switch on headless mode by itself.
    EXPECT_FALSE(shot.options.headless);
    // The time is optional and stays unset when not given, so a caller can tell that apart from a
    // time of 0.
    EXPECT_FALSE(ParseArgs({"--screenshot", "s.png"}).options.at.has_value());

    auto played = ParseArgs({"--player", "7", "--start-time", "2024-03-05T10:00:00+02:00"});
    ASSERT_TRUE(played.ok()) << played.error;
    EXPECT_EQ(played.options.player, 7u);
    // 10:00 at an offset of +02:00 is 08:00 UTC; the offset is subtracted, not dropped.
    EXPECT_EQ(played.options.startTime, engine::DateTime(2024, 3, 5, 8, 0, 0));  // read as UTC

    // The ends of the speed range.
    EXPECT_DOUBLE_EQ(ParseArgs({"--speed", "0.001"}).options.speed, 0.001);
    EXPECT_DOUBLE_EQ(ParseArgs({"--speed", "1e6"}).options.speed, 1e6);
    // 0 lies below the smallest speed of 0.001 but is accepted as a special value.
    EXPECT_TRUE(ParseArgs({"--speed", "0"}).ok());
}

// A value such as -1 must be reported under the flag before it and not as an unknown option. The
// rows also cover values that parse as numbers but are out of range, flags that take no value,
// empty names, an impossible calendar day and options that need or exclude one another.
TEST(CommandLineTest, BadInputNamesTheFlag) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "abc"}, "--seconds: 'abc'"},
        {{"--seconds", "-1"}, "--seconds: '-1'"},
        {{"--seconds", "inf"}, "--seconds: 'inf'"},
        {{"--frames", "2.5"}, "--frames: '2.5'"},
        {{"--frames", "0"}, "--frames: '0'"},
        {{"--speed", "-2"}, "--speed: '-2'"},
        // A frame of 1e-9 speed sleeps for months; 1e-12 overflows the wall clock.
        {{"--speed", "1e-9"}, "--speed: '1e-9' is not 0 (as fast as possible) or a speed from 0.001"},
        {{"--speed=1e-12"}, "--speed: '1e-12'"},
        {{"--speed", "2e6"}, "--speed: '2e6'"},
        {{"--headless=no"}, "--headless takes no value (got 'no')"},
        {{"--headless="}, "--headless takes no value"},
        {{"--help=yes"}, "--help takes no value"},
        {{"--seed", "-3"}, "--seed: '-3'"},
        {{"--data-dir="}, "--data-dir: the folder name is empty"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--seconds", "1", "--frames", "1"}, "cannot be combined"},
        {{"--screenshot="}, "--screenshot: the file name is empty"},
        {{"--screenshot", "s.png", "--at", "-1"}, "--at: '-1'"},
        {{"--at", "1"}, "--at needs --screenshot"},
        {{"--start-time", "yesterday"}, "--start-time: 'yesterday'"},
        {{"--start-time", "2024-02-30T00:00:00"}, "--start-time: '2024-02-30"},
        {{"--player", "-1"}, "--player: '-1'"},
        {{"--preview"}, "--preview needs a value"},
        {{"--preview", "AGENT_K"}, "--preview: 'AGENT_K' is not NAME:STAR"},
        {{"--preview", ":5"}, "--preview: ':5' is not NAME:STAR"},
        {{"--preview", "AGENT_K:"}, "--preview: 'AGENT_K:' is not NAME:STAR"},
        {{"--preview", "AGENT_K:five"}, "--preview: 'AGENT_K:five'"},
        {{"--preview=AGENT_K:5.5"}, "--preview: 'AGENT_K:5.5'"},
    };
    for (const Case& c : cases) {
        auto r = ParseArgs(c.args);
        EXPECT_FALSE(r.ok()) << c.error;
        // Looks for a part of the message, so a row may list just its beginning or the words that
        // matter. The row's text is printed above and the real message here, which tells a failing
        // row from the others.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << "got: " << r.error;
    }
}

// The game's check decides which names and stars are real; its reason is shown.
TEST(CommandLineTest, PreviewTakesNameAndStarAndTheGamesVerdict) {
    // Notes each question put to the check, to prove later what the parser passed on and how
    // often.
    std::vector<std::pair<std::string, int>> asked;
    const CommandLine::PreviewCheck check = [&asked](const std::string& name, int star, std::string* why) {
        asked.emplace_back(name, star);
        // The reason goes out through the pointer and the verdict through the return value; the
        // parser puts both into its error.
        if (name == "NOBODY") *why = "no hero is called 'NOBODY'";
        return name != "NOBODY";
    };
    auto parse = [&check](std::vector<const char*> args) {
        // Same program name in front as in ParseArgs, but this call also hands over the check.
        args.insert(args.begin(), "mergesquad");
        return CommandLine::Parse(static_cast<int>(args.size()), args.data(), {}, check);
    };
    auto r = parse({"--preview", "AGENT_K:5"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options.preview());
    EXPECT_EQ(r.options.previewName, "AGENT_K");
    EXPECT_EQ(r.options.previewStar, 5);
    auto refused = parse({"--preview=NOBODY:4"});
    // The whole message is compared here: flag, value as typed, then the callback's reason word
    // for word.
    EXPECT_EQ(refused.error, "--preview: 'NOBODY:4' is refused: no hero is called 'NOBODY'");
    // One call per preview argument, in order, with the name and the star already split at the
    // colon and the star turned into a number.
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, int>>{{"AGENT_K", 5}, {"NOBODY", 4}}));
    // Without the flag there is no preview, even though a check was supplied.
    EXPECT_FALSE(parse({}).options.preview());
}

}  // namespace
