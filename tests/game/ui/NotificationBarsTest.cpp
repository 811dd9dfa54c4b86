/*
 * Drives the two notification bars through simulated time and checks which text is up and when a
 * bar closes. The top bar's messages share one pending stack: the first shows at once, the rest
 * follow newest first at 2 s intervals, and the last stays 3 s before it fades. The combat power
 * bar computes its text from static hooks that the test installs, and a new Show restarts its
 * close.
 */
#include <gtest/gtest.h>

#include "game/ui/CpNotification.h"
#include "game/ui/TopNotification.h"
#include "game/ui/UILabel.h"
#include "tests/game/ui/PanelFixture.h"

using namespace panel_test;

namespace {

class NotificationBarsTest : public PanelTest {
  protected:
    void TearDown() override {
        // The hooks are static while the test's lambdas capture its locals by reference, so they
        // must not outlive the test.
        CpNotification::totalCP = nullptr;
        CpNotification::lastShowCP = nullptr;
        CpNotification::setLastShowCP = nullptr;
        PanelTest::TearDown();
    }
    // The message shown at each of the times (seconds from now), and whether the bar is open then.
    std::vector<std::pair<std::string, bool>> Watch(TopNotification* bar,
                                                    std::initializer_list<double> times) {
        std::vector<std::pair<std::string, bool>> seen;
        const double start = engine::Time::unscaledTime();
        for (double t : times) {
            // Steps only the remainder up to t, so times must ascend: {1.9, 2.1} steps 1.9 s, then
            // about 0.2 s.
            app.StepSeconds(t - (engine::Time::unscaledTime() - start));
            seen.emplace_back(bar->contentLb->text(), Active(bar));
        }
        return seen;
    }
};

using Seen = std::vector<std::pair<std::string, bool>>;

}  // namespace

TEST_F(NotificationBarsTest, MessagesArrivingTogetherEachGetTheirTurn) {
    auto* bar = TopNotification::Show("A");
    TopNotification::Show("B");
    TopNotification::Show("C");
    EXPECT_EQ(bar->contentLb->text(), "A");
    EXPECT_TRUE(gui->showingPopups().empty()) << "bars are no popups";
    // A holds until 2 s and C until 4 s; B closes at 4 + 3 = 7 s, and its 0.3 s fade is over by
    // 7.5.
    EXPECT_EQ(Watch(bar, {1.9, 2.1, 3.9, 4.1, 6.9, 7.5}),
              (Seen{{"A", true}, {"C", true}, {"C", true}, {"B", true}, {"B", true}, {"B", false}}));
    EXPECT_TRUE(bar->stackData.empty());
}

TEST_F(NotificationBarsTest, AMessageDuringASequenceIsShownNewestFirst) {
    auto* bar = TopNotification::Show("A");
    TopNotification::Show("B");  // pending: shown 2 s after A
    app.StepSeconds(1.0);
    TopNotification::Show("D");
    // The bar closes 3 s after B and fades out for 0.3 s.
    EXPECT_EQ(Watch(bar, {1.1, 3.1, 5.9, 6.5}), (Seen{{"D", true}, {"B", true}, {"B", true}, {"B", false}}));
}

TEST_F(NotificationBarsTest, ALaterMessageStartsANewSequence) {
    auto* bar = TopNotification::Show("A");
    // Outlasts the 3 s display plus the 0.3 s fade, so D finds no running sequence and shows at
    // once.
    app.StepSeconds(3.5);
    ASSERT_FALSE(Active(bar));
    TopNotification::Show("D");
    EXPECT_TRUE(Active(bar));
    EXPECT_EQ(bar->contentLb->text(), "D");
}

TEST_F(NotificationBarsTest, TapRunsTheShownMessagesActionAndKeepsTheBar) {
    std::vector<std::string> taps;
    auto* bar = TopNotification::Show("A", [&] { taps.push_back("A"); });
    ASSERT_TRUE(engine::ui::EventSystem::Tap(bar->Interaction->gameObject()).clicked);
    EXPECT_EQ(taps, (std::vector<std::string>{"A"}));
    EXPECT_TRUE(Active(bar));
    TopNotification::Show("B");  // no action
    app.StepSeconds(2.1);
    ASSERT_EQ(bar->contentLb->text(), "B");
    engine::ui::EventSystem::Tap(bar->Interaction->gameObject());
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(NotificationBarsTest, CombatPowerBarShowsTheChangeAndRestartsItsClose) {
    double total = 1500, last = 250;
    CpNotification::totalCP = [&] { return total; };
    CpNotification::lastShowCP = [&] { return last; };
    CpNotification::setLastShowCP = [&](double v) { last = v; };

    auto* bar = CpNotification::Show();
    EXPECT_EQ(bar->contentLb->text(), "+1,250");
    app.StepSeconds(2.0);
    // The bar has not closed yet, so last is still 250 and the new text is 1900 - 250 = 1,650, not
    // the 400 gained since the first Show.
    total = 1900;
    CpNotification::Show();
    EXPECT_EQ(bar->contentLb->text(), "+1,650");
    app.StepSeconds(2.0);
    EXPECT_TRUE(Active(bar)) << "its 3 s started again";
    app.StepSeconds(1.2);
    EXPECT_FALSE(Active(bar));
    EXPECT_EQ(last, 1900) << "closing marks the total as shown";

    total = 1800;
    CpNotification::Show();
    EXPECT_EQ(bar->contentLb->text(), "-100");
    total = 1900;
    CpNotification::Show();
    EXPECT_EQ(bar->contentLb->text(), "0");
}
