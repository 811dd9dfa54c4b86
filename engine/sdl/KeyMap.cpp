/*
 * Translates SDL key codes to the engine's: letters, digits and F1 to F12 by offset within their
 * range, the rest one by one through a switch, with None for whatever is left.
 */
#include "engine/sdl/KeyMap.h"

#include <SDL.h>

namespace engine::sdl {

ui::KeyCode ToKeyCode(std::int32_t key) {
    using K = ui::KeyCode;
    // The offset works while both enums keep these keys consecutive: SDLK_c is 2 past SDLK_a and
    // becomes K::A + 2. The digit and function key ranges below rely on the same.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<K>(static_cast<int>(K::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<K>(static_cast<int>(K::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<K>(static_cast<int>(K::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        // Android's back button arrives as SDLK_AC_BACK, so it acts as Escape.
        case SDLK_AC_BACK:
            return K::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return K::Return;
        case SDLK_BACKSPACE:
            return K::Backspace;
        case SDLK_DELETE:
            return K::Delete;
        case SDLK_TAB:
            return K::Tab;
        case SDLK_SPACE:
            return K::Space;
        case SDLK_LEFT:
            return K::LeftArrow;
        case SDLK_RIGHT:
            return K::RightArrow;
        case SDLK_UP:
            return K::UpArrow;
        case SDLK_DOWN:
            return K::DownArrow;
        case SDLK_HOME:
            return K::Home;
        case SDLK_END:
            return K::End;
        case SDLK_LSHIFT:
            return K::LeftShift;
        case SDLK_RSHIFT:
            return K::RightShift;
        case SDLK_LCTRL:
            return K::LeftControl;
        case SDLK_RCTRL:
            return K::RightControl;
        default:
            return K::None;
    }
}

}  // namespace engine::sdl
