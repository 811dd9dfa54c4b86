/*
 * Checks how marked-up text is split into styled runs and how a Text component exposes the result.
 * A table of inputs is run through RichText::Parse, and the runs are compared with those expected.
 * The pattern in the table is that anything not recognised as a valid tag stays in the output as
 * plain text. The last two tests cover stripping tags and turning markup off on a live component.
 */
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "support/HeadlessApp.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Builds an expected run. Its parameters are ordered by how often a case needs them, while TextRun
// takes colour, size, bold, italic, so the order changes in the return line.
TextRun Styled(std::string text, std::optional<Color> color = std::nullopt, bool bold = false,
               std::optional<int> size = std::nullopt, bool italic = false) {
    return TextRun{std::move(text), color, size, bold, italic};
}

// One row of the table: a label for failure messages, the markup, and the runs it must give in
// order.
struct Case {
    const char* name;
    const char* input;
    std::vector<TextRun> runs;
};

class RichTextParse : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextParse, Runs) {
    const Case& c = GetParam();
    EXPECT_EQ(RichText::Parse(c.input), c.runs) << c.name;
}

const Color kRed = Color::FromRGBA(0xFF0000FF);
const Color kYellow{1, 1, 0};

// A closer counts only if it matches the tag opened last. In "<b><i>x</b></i>" the </b> meets an
// open <i> and becomes text, </i> then closes the italic, and bold runs to the end, which leaves
// one bold italic run "x</b>". Nested tags add up, so "both" is yellow and bold. In the
// eight-digit colour the last pair is alpha: hex 80 is 128, about 0.5 of 255.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    ::testing::Values(
        Case{"plain", "Ready", {Styled("Ready")}},
        Case{"hex colour", "a<color=#FF0000>red</color>b", {Styled("a"), Styled("red", kRed), Styled("b")}},
        Case{"quoted hex with alpha",
             "<color=\"#FF000080\">x</color>",
             {Styled("x", Color(1, 0, 0, 128 / 255.0f))}},
        Case{"nested bold and named colour",
             "<b>bold <color=yellow>both</color></b> no",
             {Styled("bold ", std::nullopt, true), Styled("both", kYellow, true), Styled(" no")}},
        Case{"size and italic", "<size=40><i>big</i></size>", {Styled("big", std::nullopt, false, 40, true)}},
        Case{"tag names ignore case", "<B>x</b>", {Styled("x", std::nullopt, true)}},
        Case{"unclosed runs to the end", "<b>open", {Styled("open", std::nullopt, true)}},
        Case{"unknown tag is text", "<colour=red>x", {Styled("<colour=red>x")}},
        Case{"bad colour is text", "<color=#GG0000>x</color>", {Styled("<color=#GG0000>x</color>")}},
        Case{"bad size is text", "<size=big>x", {Styled("<size=big>x")}},
        Case{"closer without opener is text", "x</b>y", {Styled("x</b>y")}},
        Case{"crossed tags: the stray closer is text",
             "<b><i>x</b></i>",
             {Styled("x</b>", std::nullopt, true, std::nullopt, true)}},
        Case{"comparisons are text", "1 < 2 > 0", {Styled("1 < 2 > 0")}},
        Case{"empty tags drop empty runs", "<b></b>", {}}));

TEST(RichText, StripKeepsOnlyTheShownText) {
    EXPECT_EQ(RichText::Strip("Gold <color=#FFD700>x2</color> <b>now</b>"), "Gold x2 now");
    // Stripping follows the same rule as parsing: an unknown tag is shown to the user and
    // therefore kept.
    EXPECT_EQ(RichText::Strip("a <wave>b</wave>"), "a <wave>b</wave>");
}

TEST(Text, PlainTextFollowsTheRichFlag) {
    // These are plain tests without a fixture, so the one that creates a game object sets up its
    // own application.
    testing_support::HeadlessApp app;
    Text& t = *GameObject::Create("Label")->AddComponent<Text>();
    t.SetText("<color=red>Win</color>");
    EXPECT_EQ(t.plainText(), "Win");
    // Stops the test if there is no run, since the next line reads the first one.
    ASSERT_EQ(t.runs().size(), 1u);
    EXPECT_EQ(t.runs()[0].color, std::optional<Color>(Color(1, 0, 0)));
    // The markup is switched off without setting the text again, so the component must still hold
    // the raw string and build its runs anew.
    t.SetRichText(false);
    EXPECT_EQ(t.plainText(), "<color=red>Win</color>");
    EXPECT_EQ(t.runs(), (std::vector<TextRun>{Styled("<color=red>Win</color>")}));
}

}  // namespace
