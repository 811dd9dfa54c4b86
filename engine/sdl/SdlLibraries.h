#pragma once

#include <string>

namespace engine::sdl {

// SDL's core, SDL_ttf and SDL_image, started once per process on first use
// (no video subsystem: offscreen drawing needs none). Main thread.
class SdlLibraries {
  public:
    // True when all three are up; false and *error (once logged) otherwise.
    static bool Ensure(std::string* error = nullptr);
};

}  // namespace engine::sdl
