#pragma once

#include <cstdint>

#include "engine/ui/KeyCode.h"

namespace engine::sdl {

// The engine's key for an SDL key code (SDL_Keycode); KeyCode::None for keys the game does not read.
ui::KeyCode ToKeyCode(std::int32_t sdlKey);

}  // namespace engine::sdl
