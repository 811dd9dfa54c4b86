/*
 * Drives pointer and key input through the UI in three ways and checks which handlers run.
 * EventSystem::Tap presses and releases on a target at once and returns what was hit. The
 * Input::Inject calls queue events that play out as the app steps frames. The ProcessPointer calls
 * feed a single pointer directly, without waiting for a frame. Results are read from click
 * counters or from a log that a PointerRecorder fills, so the order of notices is checked as well
 * as their number.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollRect.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace engine::ui;
using Strings = std::vector<std::string>;

namespace {

// Fixture for pointer tests. The counters and the log start fresh for each test, because gtest
// builds a new fixture object per test.
class EventSystemTest : public UiTest {
  protected:
    // Canvas/PopupWarning/Buttons/Ok and .../Cancel.
    void BuildPopup() {
        // Both buttons sit in a row with a gap of 20. With widths of 200 their centres end up 220
        // apart once the row has been laid out.
        Builder b = Builder::NewCanvas("Canvas");
        b.Image("PopupWarning").Size(720, 400).Children([&] {
            b.Node("Buttons").Size(600, 100).Pos(0, -120).Row(20).Children([&] {
                b.Button("Ok", &ok).Size(200, 80).Label("OK").OnClick([this] { ++okClicks; });
                b.Button("Cancel", &cancel).Size(200, 80).Label("Cancel").OnClick([this] { ++cancelClicks; });
            });
        });
    }
    // Filled in by BuildPopup and null until then. The objects belong to the scene, not to the
    // fixture.
    Button* ok = nullptr;
    Button* cancel = nullptr;
    int okClicks = 0;
    int cancelClicks = 0;
    Strings log;
};

TEST_F(EventSystemTest, TapByPathClicksThatButtonOnly) {
    BuildPopup();
    // The tap resolves the path, then sends the click through the normal hit test. The result
    // carries the error text, which is printed if the click fails.
    EventSystem::TapResult r = EventSystem::Tap("Canvas/PopupWarning/Buttons/Ok");
    EXPECT_TRUE(r.clicked) << r.error;
    EXPECT_EQ(r.clickHandler, ok->gameObject());
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(cancelClicks, 0);

    EXPECT_TRUE(EventSystem::Tap("Canvas/PopupWarning/Buttons/Cancel").clicked);
    EXPECT_EQ(cancelClicks, 1);
}

TEST_F(EventSystemTest, TapIsBlockedByWhatLiesOnTop) {
    BuildPopup();
    // Sorting order 100 puts this canvas over the popup. Its stretched image covers the screen, so
    // the hit at the centre of Ok is the blocker.
    Builder cover = Builder::NewCanvas("Loading", 100);
    cover.Image("Blocker").Stretch();
    // The capture has to be in place before the tap, since the warning is logged during that call.
    testing_support::LogCapture logs;
    EventSystem::TapResult r = EventSystem::Tap("Canvas/PopupWarning/Buttons/Ok");
    EXPECT_FALSE(r.clicked);
    EXPECT_EQ(r.hit->name(), "Blocker");
    EXPECT_EQ(okClicks, 0);
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "did not get the click"));
}

TEST_F(EventSystemTest, TapReportsMissingAndInactiveTargets) {
    BuildPopup();
    testing_support::LogCapture logs;
    // No object named Retry exists in the popup, so the path lookup fails and the reason comes
    // back in the error text.
    EXPECT_FALSE(EventSystem::Tap("Canvas/PopupWarning/Buttons/Retry").error.empty());
    ok->gameObject()->SetActive(false);
    EXPECT_FALSE(EventSystem::Tap(ok->gameObject()).error.empty());
    // One warning for the missing path and one for the inactive object, so a failed tap logs once.
    EXPECT_EQ(logs.Count(LogLevel::Warning), 2u);
    EXPECT_EQ(okClicks, 0);
}

TEST_F(EventSystemTest, NonInteractableButtonIgnoresClicks) {
    BuildPopup();
    ok->SetInteractable(false);
    EventSystem::Tap(ok->gameObject());
    EXPECT_EQ(okClicks, 0);
    // Switched back on so that the group added next is the sole cause of the ignored tap.
    ok->SetInteractable(true);
    // A canvas group above switches it off as well.
    auto* group = GameObject::Find("Canvas/PopupWarning")->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    EventSystem::Tap(ok->gameObject());
    EXPECT_EQ(okClicks, 0);
    group->SetInteractable(true);
    // With the button and the group both interactable again the click arrives, which shows that
    // the earlier taps failed because of the flags and not because of the position.
    EventSystem::Tap(ok->gameObject());
    EXPECT_EQ(okClicks, 1);
}

TEST_F(EventSystemTest, InjectedPressHoldAndReleaseOverFrames) {
    Builder b = Builder::NewCanvas();
    b.Image("Pad").Size(300, 300).Add<PointerRecorder>(&log);
    // The builder's node is the element created last, here Pad, so the point is its centre.
    const Vector2 at = CenterOf(&b.node());

    // Injection only queues the event. Handlers and button state change when the next frame is
    // stepped.
    Input::InjectPointerDown(at);
    app.Step();
    EXPECT_EQ(log, (Strings{"Pad.down"}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::anyKey());
    // 0.6 seconds is long enough for a hold to be reported. It spans many frames, so a hold
    // repeated per frame would show up as extra entries.
    app.StepSeconds(0.6);
    EXPECT_EQ(log, (Strings{"Pad.down", "Pad.hold"}));  // once
    // The "down" query is true just for the frame of the press, while GetMouseButton stays true as
    // long as the press lasts.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    Input::InjectPointerUp(at);
    app.Step();
    // The hold does not cancel the click: releasing over the same element still gives up and then
    // click.
    EXPECT_EQ(log, (Strings{"Pad.down", "Pad.hold", "Pad.up", "Pad.click"}));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    app.Step();
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(EventSystemTest, InjectedTapSpansTwoFrames) {
    Builder b = Builder::NewCanvas();
    b.Image("Pad").Size(300, 300).Add<PointerRecorder>(&log);
    // One call queues both press and release, and the two are delivered in separate frames.
    Input::InjectTap(CenterOf(&b.node()));
    app.Step();
    EXPECT_EQ(log, (Strings{"Pad.down"}));
    EXPECT_TRUE(Input::anyKey());  // a touch is held for at least one frame
    app.Step();
    EXPECT_EQ(log, (Strings{"Pad.down", "Pad.up", "Pad.click"}));
}

TEST_F(EventSystemTest, DragBeyondThresholdBeginsDragsAndEnds) {
    Builder b = Builder::NewCanvas();
    b.Image("Pad").Size(400, 400).Add<PointerRecorder>(&log);
    EventSystem* es = EventSystem::Ensure();
    const Vector2 at = CenterOf(&b.node());
    // Calling the event system directly makes each step take effect immediately, so the log can be
    // checked between moves without stepping the app.
    es->ProcessPointerDown(0, at);
    es->ProcessPointerMove(0, at + Vector2(4, 0));  // below the threshold
    EXPECT_EQ(log, (Strings{"Pad.down"}));
    // At 30 units the press turns into a drag and beginDrag is sent. The recorder folds
    // consecutive drag notices into one, so the log shows a single "Pad.drag" however many moves
    // follow.
    es->ProcessPointerMove(0, at + Vector2(30, 0));
    es->ProcessPointerMove(0, at + Vector2(60, 0));
    es->ProcessPointerUp(0, at + Vector2(60, 0));
    // The drag stayed on the pressed element, so the release still clicks it.
    EXPECT_EQ(log, (Strings{"Pad.down", "Pad.beginDrag", "Pad.drag", "Pad.up", "Pad.click", "Pad.endDrag"}));
    // A moving finger never holds.
    log.clear();
    es->ProcessPointerDown(0, at);
    es->ProcessPointerMove(0, at + Vector2(50, 0));
    // One second is longer than the 0.6 that gives a hold to a resting pointer, so the missing
    // hold is due to the 50 unit move.
    app.StepSeconds(1.0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Pad.hold"), 0);
}

TEST_F(EventSystemTest, DraggingAListUnderAButtonScrollsWithoutClicking) {
    Builder b = Builder::NewCanvas();
    ScrollRect* scroll = nullptr;
    int clicks = 0;
    b.ScrollView("List", &scroll).Size(400, 300);
    // Content of 1000 in a view of 300 leaves a scroll range of 700, the divisor used in the check
    // below.
    scroll->content()->SetHeight(1000);
    b.Child().Button("Row0").Anchor(Top).Size(400, 100).OnClick([&] { ++clicks; });
    EventSystem* es = EventSystem::Ensure();
    const Vector2 at = CenterOf(&b.node());
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    es->ProcessPointerDown(0, at);
    // The first move starts the drag and the second continues it. The list ends up offset by the
    // full 70 from the press point, so no distance is lost to the drag threshold.
    es->ProcessPointerMove(0, at + Vector2(0, 20));
    es->ProcessPointerMove(0, at + Vector2(0, 70));
    es->ProcessPointerUp(0, at + Vector2(0, 70));
    // The press landed on the row's button, but the list took over the drag, so the release does
    // not click the row.
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(scroll->scrollOffsetY(), 70.0f, 1e-3f);
    // The normalised position is 1 at the top and 0 at the bottom: 70 of 700 scrolled gives 0.9.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 70.0f / 700.0f, 1e-4f);
    // Dragging far past the end stops at the bottom edge.
    es->ProcessPointerDown(0, at);
    es->ProcessPointerMove(0, at + Vector2(0, 5000));
    es->ProcessPointerUp(0, at + Vector2(0, 5000));
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(EventSystemTest, ReleaseElsewhereIsNoClick) {
    BuildPopup();
    app.Step();  // the button row is laid out at the end of a frame
    EventSystem* es = EventSystem::Ensure();
    // The two centres are about 220 apart, far below this threshold, so the move cannot count as a
    // drag and the missing click comes from releasing over another button.
    es->SetDragThreshold(10000);  // keep it a press, not a drag
    es->ProcessPointerDown(0, CenterOf(ok->gameObject()));
    es->ProcessPointerUp(0, CenterOf(cancel->gameObject()));
    EXPECT_EQ(okClicks + cancelClicks, 0);
}

TEST_F(EventSystemTest, BackKeyIsDownForOneFrame) {
    EXPECT_FALSE(Input::backKeyDown());
    // The key goes down in the first stepped frame and up in the second, which is why GetKeyUp is
    // true right after backKeyDown turns false.
    Input::InjectKeyPress(KeyCode::Escape);
    app.Step();
    EXPECT_TRUE(Input::backKeyDown());
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKey());
    app.Step();
    EXPECT_FALSE(Input::backKeyDown());
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(EventSystemTest, ManyEventsOfOneFrameKeepTheirOrder) {
    Builder b = Builder::NewCanvas();
    b.Image("Pad").Size(300, 300).Add<PointerRecorder>(&log);
    const Vector2 at = CenterOf(&b.node());
    // Two taps queued at once play out press, release, press, release over four frames.
    Input::InjectTap(at);
    Input::InjectTap(at);
    app.StepFrames(4);
    EXPECT_EQ(log, (Strings{"Pad.down", "Pad.up", "Pad.click", "Pad.down", "Pad.up", "Pad.click"}));
}

}  // namespace
