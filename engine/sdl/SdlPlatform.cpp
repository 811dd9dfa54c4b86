/*
 * Answers whether a window can be opened and draws without one through OffscreenBackend.
 * HasDisplay starts the video subsystem as a trial, while the other two methods need no display.
 */
#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/render/RenderBackend.h"
#include "engine/sdl/OffscreenBackend.h"
#include "engine/sdl/SdlLibraries.h"

namespace engine::sdl {

bool SdlPlatform::HasDisplay(std::string* why) {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        // A variable that is set but empty counts as not set.
        return v && *v;
    };
    const bool x11 = set("DISPLAY"), wayland = set("WAYLAND_DISPLAY");
    // No display is named, which is not an error, so *why stays untouched.
    if (!x11 && !wayland) return false;
    // Try only the system that is named (no noise from probing the other one).
    if (!set("SDL_VIDEODRIVER") && x11 != wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
    if (!SdlLibraries::Ensure(why)) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (why) *why = SDL_GetError();
        return false;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

void SdlPlatform::InstallCaptureFactory() {
    RenderBackend::SetCaptureFactory([] { return std::make_unique<OffscreenBackend>(); });
}

bool SdlPlatform::SaveScreenshot(const std::filesystem::path& path, std::string* error) {
    OffscreenBackend backend;
    if (!backend.ok()) {
        if (error) *error = "SDL could not start";
        return false;
    }
    return backend.SaveScreenshot(path, error);
}

}  // namespace engine::sdl
