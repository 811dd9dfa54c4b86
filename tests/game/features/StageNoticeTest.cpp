/*
 * Checks the short win and lose notices: when they may open, what they print and when they go away
 * by themselves. Both are opened through a static Show that returns null when the notice is not
 * allowed, which happens before the main screen is open, while a popup is open or while another
 * screen is on top. The tests therefore open probe panels first, call Show and step the clock past
 * the closing time. The lose notice takes its reason from a field shared through Context, so that
 * field is set before Show and reset after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/Context.h"
#include "game/features/PopupLose.h"
#include "game/features/PopupWin.h"
#include "game/ui/GUIManager.h"
#include "game/ui/UILabel.h"
#include "tests/game/features/FeatureFixture.h"
#include "tests/game/ui/PanelFixture.h"

namespace {

std::string TextOf(const UILabel* label) {
    const auto* text = label ? label->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : std::string("<none>");
}

// The shipped texts and a panel manager whose main screen is open.
class StageNoticeTest : public FeatureTest {
  protected:
    // Registers the probe for the main screen without opening it, so a test can first see what
    // happens when there is none.
    void SetUp() override {
        FeatureTest::SetUp();
        gui = GUIManager::Instance();
        PanelInstance::Register<panel_test::MainProbe>(UI_PANEL::MainScreen);
    }
    void TearDown() override {
        Context::reasonFail = REASON_FAIL_SCENE::NONE;
        FeatureTest::TearDown();
    }
    void OpenMain() { gui->NewPanel<panel_test::MainProbe>(UI_PANEL::MainScreen)->OnAppear(0); }
    // Looks at the whole hierarchy, so a notice under a hidden parent does not count as showing.
    static bool Showing(const UIPanel* p) { return p && p->gameObject()->activeInHierarchy(); }

    panel_test::FreshPanelList panels;
    GUIManager* gui = nullptr;
};

TEST(StageTimeTest, MinutesAndSecondsWithoutHours) {
    // Hours are dropped, not carried into the minutes: 3725 s is 1 h 2 min 5 s and prints 02:05.
    // Negative times print as zero.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "00:00"}, {75, "01:15"}, {3599, "59:59"}, {3725, "02:05"}, {-4, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(PopupWin::FormatStageTime(seconds), text) << seconds;
}

TEST_F(StageNoticeTest, TheWinNoticeShowsTheStageResultAndClosesAfterThreeSeconds) {
    auto* win = PopupWin::Show(12, 0, 75, 207, 0, false);
    EXPECT_EQ(win, nullptr);  // no main screen yet
    OpenMain();
    // 75 is the time in seconds and 207 the coins; the 0 after them hides the mojo object, and
    // false hides the new-best marks.
    win = PopupWin::Show(12, 0, 75, 207, 0, false);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(TextOf(win->txtTime.get()), "01:15");
    EXPECT_EQ(TextOf(win->txtCoin.get()), "207");
    EXPECT_FALSE(win->objMojo->activeSelf());
    EXPECT_FALSE(win->objNewBestTxt->activeSelf());
    EXPECT_FALSE(win->objNewBestImg->activeSelf());
    // 2.8 s and then 0.5 s more lie on either side of the three-second limit, leaving room for
    // frame steps.
    app.StepSeconds(2.8);
    EXPECT_TRUE(Showing(win));
    app.StepSeconds(0.5);
    EXPECT_FALSE(Showing(win));

    // A second notice after the first has closed, now with 2 mojo and a new best, so the objects
    // hidden before must come back.
    win = PopupWin::Show(2500, 0, 3725, 331, 2, true);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(TextOf(win->txtTime.get()), "02:05");
    EXPECT_TRUE(win->objMojo->activeSelf());
    EXPECT_EQ(TextOf(win->txtMojo.get()), "2");
    EXPECT_TRUE(win->objNewBestTxt->activeSelf());
    EXPECT_TRUE(win->objNewBestImg->activeSelf());
}

TEST_F(StageNoticeTest, NoNoticeWhileAPopupIsOpenOrAnotherScreenIsOnTop) {
    OpenMain();
    auto* other = gui->NewPanel<panel_test::Probe<UI_PANEL::PopupConfirm>>(UI_PANEL::PopupConfirm);
    ASSERT_NE(other, nullptr);
    other->OnAppear(0);
    EXPECT_EQ(PopupWin::Show(3, 0, 20, 207, 0, true), nullptr);
    EXPECT_EQ(PopupLose::Show(), nullptr);
    other->Close();
    // Gives the popup time to close; otherwise it could still be the reason for the refusals
    // below, instead of the other screen.
    app.StepSeconds(1);
    auto* screen = gui->NewPanel<panel_test::ScreenA>(UI_PANEL::HeroScreen);
    ASSERT_NE(screen, nullptr);
    screen->OnAppear(0);
    EXPECT_EQ(PopupWin::Show(3, 0, 20, 207, 0, true), nullptr);
    EXPECT_EQ(PopupLose::Show(), nullptr);
}

TEST_F(StageNoticeTest, TheLoseNoticeNamesWhyTheStageWasLost) {
    OpenMain();
    // NONE has no text of its own and falls back to the one for running out of time.
    const std::vector<std::pair<REASON_FAIL_SCENE, std::string>> cases = {
        {REASON_FAIL_SCENE::PLAYER_DIE, "Your squad was defeated"},
        {REASON_FAIL_SCENE::TIME_OUT, "Time is up"},
        {REASON_FAIL_SCENE::NONE, "Time is up"},
    };
    for (const auto& [reason, text] : cases) {
        Context::reasonFail = reason;
        auto* lose = PopupLose::Show();
        ASSERT_NE(lose, nullptr);
        EXPECT_EQ(TextOf(lose->txtReason.get()), text);
        // Longer than the three seconds of the win notice, so this one is gone before the next
        // reason is shown.
        app.StepSeconds(3.5);
        EXPECT_FALSE(Showing(lose));
    }
}

}  // namespace
