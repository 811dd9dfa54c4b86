/*
 * Brings up SDL, then SDL_ttf, then SDL_image, and keeps the outcome in function-local statics
 * that later calls only report.
 */
#include "engine/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/platform/Log.h"

namespace engine::sdl {

bool SdlLibraries::Ensure(std::string* error) {
    static int state = 0;  // 0 not tried, 1 up, -1 failed
    static std::string failure;
    // The chain stops at the first library that fails, so failure holds one message; a failed
    // start is remembered too and not tried again.
    if (state == 0) {
        if (SDL_Init(0) != 0) {
            failure = std::string("SDL_Init: ") + SDL_GetError();
        } else if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            failure = std::string("TTF_Init: ") + TTF_GetError();
        } else if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
            failure = std::string("IMG_Init(PNG): ") + IMG_GetError();
        }
        state = failure.empty() ? 1 : -1;
        if (state < 0) LogError("drawing backend: " + failure);
    }
    if (state < 0 && error) *error = failure;
    return state > 0;
}

}  // namespace engine::sdl
