#pragma once

#include <filesystem>
#include <string>

namespace engine::sdl {

// The executable's view of the SDL backend.
class SdlPlatform {
  public:
    // A display is there: DISPLAY or WAYLAND_DISPLAY is set and SDL's video
    // subsystem starts (it is stopped again; the window starts its own).
    // With only one of them set SDL is pointed at that system (unless
    // SDL_VIDEODRIVER says otherwise). When a display is named but cannot
    // be used, *why tells why.
    static bool HasDisplay(std::string* why = nullptr);
    // Lets ScreenCapture draw offscreen in runs without a window.
    static void InstallCaptureFactory();
    // Draws the current frame offscreen at ui::Screen's size and writes a PNG.
    static bool SaveScreenshot(const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace engine::sdl
