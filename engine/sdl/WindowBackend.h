#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {
class Application;
}

namespace engine::sdl {

class FrameRenderer;
class OffscreenBackend;

// A desktop window showing the running application. Hooked into the frame
// loop: in the Input phase it turns SDL's events into the engine's (left
// mouse button as pointer 0 for down, drag and up; keys and typed text;
// Escape and the back key as KeyCode::Escape; closing the window as Quit;
// focus changes as SetFocus; minimising and restoring as SetPaused) and in
// the Render phase it draws the frame and presents it. ui::Screen follows
// the window's drawable size. Screen captures draw offscreen at that size.
class WindowBackend : public RenderBackend {
  public:
    ~WindowBackend() override;

    // Opens a window (SDL video must work); nullptr and *error when it cannot.
    static std::unique_ptr<WindowBackend> Open(Application& app, const std::string& title, int width,
                                               int height, std::string* error = nullptr);

    std::optional<RgbImage> CaptureFrame() override;
    std::vector<std::uint8_t> EncodePng(const RgbImage& image) override;

    // Turns one SDL event into engine input and notices (public for tests).
    void HandleEvent(const SDL_Event& e);

  private:
    WindowBackend() = default;
    void PumpEvents();
    void Present();
    void SyncScreenSize();
    struct Point {
        float x, y;
    };
    Point ToScreen(int windowX, int windowY) const;

    Application* app_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameRenderer> frame_;
    std::unique_ptr<OffscreenBackend> offscreen_;
    int inputHook_ = 0;
    int renderHook_ = 0;
    bool mouseDown_ = false;
};

}  // namespace engine::sdl
