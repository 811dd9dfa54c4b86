// Needs the SDL backend (built when SDL2 is found).
#if MS_HAS_SDL
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/RenderBackend.h"
#include "engine/sdl/WindowBackend.h"
#include "engine/time/Application.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "support/HeadlessApp.h"

using namespace engine;

namespace {

// A real SDL window on SDL's dummy video driver (no display, no GL driver).
class WindowInputTest : public testing_support::HeadlessTest {
  protected:
    // Both variables must be set before Open, as SDL reads them when it starts its video and
    // renderer. If the window fails to open, the fatal assertion skips the test body, but TearDown
    // still runs.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);  // no GL driver to load
        ui::Input::Reset();
        std::string error;
        window = sdl::WindowBackend::Open(app.app(), "test", 320, 180, &error);
        ASSERT_NE(window, nullptr) << error;
    }
    // Input and Screen hold static state that outlives the window, so both are put back for the
    // tests that follow.
    void TearDown() override {
        window.reset();
        ui::Input::Reset();
        ui::Screen::SetSize(1920, 1080);
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_RENDER_DRIVER");
    }
    // Hands the event straight to the window, past SDL's queue, so a test decides exactly what
    // arrives before a step.
    void Send(SDL_Event e) { window->HandleEvent(e); }
    // SDL_Event is a union, and motion and button events keep their coordinates in different
    // members, so the type decides which one is filled.
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    std::unique_ptr<sdl::WindowBackend> window;
};

// SDL counts y down from the top and the engine counts up from the bottom: y 20 in a window 180
// high becomes 180 - 20 = 160. Each event is sent first and read after a step, so press, hold and
// release fall into separate frames.
TEST_F(WindowInputTest, MouseIsThePointerWithYUpFromTheBottom) {
    EXPECT_EQ(ui::Screen::width(), 320);
    EXPECT_EQ(RenderBackend::Current(), window.get());
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    app.Step();
    EXPECT_TRUE(ui::Input::GetMouseButtonDown(0));
    EXPECT_EQ(ui::Input::mousePosition(), Vector2(10.0f, 160.0f));
    Send(Mouse(SDL_MOUSEMOTION, 60, 20));
    app.Step();
    EXPECT_TRUE(ui::Input::GetMouseButton(0)) << "held while dragging";
    EXPECT_EQ(ui::Input::mousePosition(), Vector2(60.0f, 160.0f));
    Send(Mouse(SDL_MOUSEBUTTONUP, 60, 20));
    app.Step();
    EXPECT_TRUE(ui::Input::GetMouseButtonUp(0));
}

TEST_F(WindowInputTest, EscapeIsTheBackKeyAndWindowEventsBecomeApplicationNotices) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Send(key);
    app.Step();
    EXPECT_TRUE(ui::Input::backKeyDown());

    Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    // No step lies between sending and checking: focus, pause and quit must change inside
    // HandleEvent itself, unlike the back key above, which is read after a frame.
    EXPECT_FALSE(Application::isFocused());
    Send(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(Application::isFocused());
    Send(Window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(Application::isPaused());
    Send(Window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(Application::isPaused());
    EXPECT_FALSE(Application::isQuitting());
    Send(Window(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(WindowInputTest, FramesAreDrawnAndCapturesMatchTheWindowSize) {
    app.StepFrames(2);  // draws and presents through the Render hook
    auto image = window->CaptureFrame();
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 320);
    EXPECT_EQ(image->height, 180);
}

}  // namespace

#endif  // MS_HAS_SDL
