/*
 * Runs the desktop window: Open creates the window and renderer and hooks the object into the
 * application's frame loop. From then on the Input phase drains SDL's queue through HandleEvent,
 * and the Render phase draws through FrameRenderer and presents. Mouse positions pass through
 * ToScreen to become engine coordinates. Captures go to a separate OffscreenBackend made on first
 * need. The destructor unhooks the object and takes everything down in dependency order.
 */
#include "engine/sdl/WindowBackend.h"

#include <SDL.h>

#include "engine/platform/Browser.h"
#include "engine/platform/Log.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/KeyMap.h"
#include "engine/sdl/OffscreenBackend.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/time/Application.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"

namespace engine::sdl {

std::unique_ptr<WindowBackend> WindowBackend::Open(Application& app, const std::string& title, int width,
                                                   int height, std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<WindowBackend> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (!SdlLibraries::Ensure(error)) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("SDL video: ") + SDL_GetError());
    // From here on a failure return destroys w, whose destructor releases what exists so far and
    // balances the video start above.
    std::unique_ptr<WindowBackend> w(new WindowBackend());
    w->app_ = &app;
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) return fail(std::string("SDL window: ") + SDL_GetError());
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the window still works through SDL's software one.
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) return fail(std::string("SDL renderer: ") + SDL_GetError());
    w->frame_ = std::make_unique<FrameRenderer>(w->renderer_);
    // Sets ui::Screen before the first frame, so code running ahead of the first Present already
    // sees the real size.
    w->SyncScreenSize();
    SDL_StartTextInput();
    // The hooks keep a plain pointer. It stays valid when the unique_ptr is moved, as the object
    // itself does not move, and the destructor removes the hooks.
    WindowBackend* self = w.get();
    w->inputHook_ = app.AddHook(FramePhase::Input, [self] { self->PumpEvents(); });
    w->renderHook_ = app.AddHook(FramePhase::Render, [self] { self->Present(); });
    RenderBackend::SetCurrent(self);
    // Links open in the desktop's browser while the window is up.
    Browser::SetOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    return w;
}

WindowBackend::~WindowBackend() {
    Browser::SetOpener(nullptr);
    // The application may be gone or replaced by now; app_ is only followed while it is still the
    // current one.
    if (app_ && Application::Current() == app_) {
        app_->RemoveHook(inputHook_);
        app_->RemoveHook(renderHook_);
    }
    // The frame renderer draws through renderer_, so it has to go before the renderer, and the
    // renderer before its window.
    frame_.reset();
    offscreen_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_StopTextInput();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowBackend::SyncScreenSize() {
    int w = 0, h = 0;
    // A failed query or an empty size leaves the last good screen size in place.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) ui::Screen::SetSize(w, h);
}

// Mouse events come in window units, which on high-DPI displays are larger than pixels. With an
// 800x600 window and 1600x1200 pixels of output, (100, 50) scales to (200, 100) and flips to (200,
// 1100).
WindowBackend::Point WindowBackend::ToScreen(int wx, int wy) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const float sx = ww > 0 ? static_cast<float>(ow) / ww : 1.0f;
    const float sy = wh > 0 ? static_cast<float>(oh) / wh : 1.0f;
    // Engine screens have y up from the bottom edge.
    return {wx * sx, static_cast<float>(oh) - wy * sy};
}

void WindowBackend::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                // SDL also sends SDL_QUIT when the last window closes, so one click on the close
                // button can reach Quit twice.
                case SDL_WINDOWEVENT_CLOSE:
                    Application::Quit();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Application::SetFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Application::SetFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    Application::SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    Application::SetPaused(false);
                    break;
                // SDL sends this for size changes made by the user and by the program alike,
                // whereas its RESIZED event leaves out the latter.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    SyncScreenSize();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                const Point p = ToScreen(e.button.x, e.button.y);
                ui::Input::InjectPointerDown({p.x, p.y});
                mouseDown_ = true;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only after a press seen here, so the engine gets no pointer up
            // without its down.
            if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                const Point p = ToScreen(e.button.x, e.button.y);
                ui::Input::InjectPointerUp({p.x, p.y});
                mouseDown_ = false;
            }
            break;
        // Moves are passed on whether or not the button is held.
        case SDL_MOUSEMOTION: {
            const Point p = ToScreen(e.motion.x, e.motion.y);
            ui::Input::InjectPointerMove({p.x, p.y});
            break;
        }
        case SDL_KEYDOWN:
            // Auto-repeat is dropped for keys, so holding one gives a single key down; repeated
            // characters still arrive as SDL_TEXTINPUT.
            if (!e.key.repeat)
                if (ui::KeyCode k = ToKeyCode(e.key.keysym.sym); k != ui::KeyCode::None)
                    ui::Input::InjectKeyDown(k);
            break;
        case SDL_KEYUP:
            if (ui::KeyCode k = ToKeyCode(e.key.keysym.sym); k != ui::KeyCode::None)
                ui::Input::InjectKeyUp(k);
            break;
        case SDL_TEXTINPUT:
            ui::Input::InjectText(e.text.text);
            break;
        default:
            break;
    }
}

void WindowBackend::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

void WindowBackend::Present() {
    int w = 0, h = 0;
    // With no drawable area the frame is skipped, and ui::Screen keeps its size.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    // Catches size changes that came without an event, before Draw lays the frame out for w and h.
    if (w != ui::Screen::width() || h != ui::Screen::height()) ui::Screen::SetSize(w, h);
    frame_->Draw(w, h);
    SDL_RenderPresent(renderer_);
}

std::optional<RgbImage> WindowBackend::CaptureFrame() {
    // Captures draw the frame again offscreen and do not read the window; EncodePng shares this
    // backend, whichever is called first.
    if (!offscreen_) offscreen_ = std::make_unique<OffscreenBackend>();
    return offscreen_->CaptureFrame();
}

std::vector<std::uint8_t> WindowBackend::EncodePng(const RgbImage& image) {
    if (!offscreen_) offscreen_ = std::make_unique<OffscreenBackend>();
    return offscreen_->EncodePng(image);
}

}  // namespace engine::sdl
