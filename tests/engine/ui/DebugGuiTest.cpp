/*
 * Checks a debug overlay that is redrawn each frame, where the button call itself returns whether
 * it was pressed. A behaviour draws a box and a button, and injected taps play out over the
 * following frames. GUI rectangles count from the top left, input positions from the lower left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "support/HeadlessApp.h"

using engine::ui::DebugGui;

namespace {

// Draws a box and a 100 x 100 button in the top-right corner each frame.
class Overlay : public engine::Behaviour {
  public:
    int presses = 0;

  protected:
    void Update() override {
        const float w = static_cast<float>(engine::ui::Screen::width());
        DebugGui::Box({10, 10, 50, 50}, "Box");
        if (DebugGui::Button({w - 100, 0, 100, 100}, "Reset")) ++presses;
    }
};

class DebugGuiTest : public testing_support::HeadlessTest {
  protected:
    // Input state is static, so it is cleared before and after a test to keep one test's tap out
    // of the next.
    void SetUp() override { engine::ui::Input::Reset(); }
    void TearDown() override { engine::ui::Input::Reset(); }
};

}  // namespace

TEST_F(DebugGuiTest, AButtonReportsAReleaseInsideItMeasuredFromTheTopLeft) {
    auto* overlay = engine::GameObject::Create("Overlay")->AddComponent<Overlay>();
    app.Step();
    ASSERT_EQ(DebugGui::Items().size(), 2u);
    EXPECT_FALSE(DebugGui::Items()[0].button);
    EXPECT_EQ(DebugGui::Items()[1].label, "Reset");
    const float w = static_cast<float>(engine::ui::Screen::width());
    const float h = static_cast<float>(engine::ui::Screen::height());
    engine::ui::Input::InjectTap({w - 50, h - 50});  // input origin lower-left: the top-right corner
    app.StepFrames(3);
    // Three frames let the tap run its course, yet it counts as one press.
    EXPECT_EQ(overlay->presses, 1);
    engine::ui::Input::InjectTap({w - 50, 50});  // bottom-right: outside
    app.StepFrames(3);
    EXPECT_EQ(overlay->presses, 1);
    EXPECT_EQ(DebugGui::Items().size(), 2u) << "a new frame starts a new list";
}
