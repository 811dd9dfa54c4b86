#pragma once

#include "engine/objects/Behaviour.h"
#include "game/config/enums/HERO.h"

// The player's battle unit on the field. Its model, states and attacks come
// with the battle units.
class AbsPlayerController : public engine::Behaviour {
  public:
    AbsPlayerController() = default;

    HERO codeName = HERO::NONE;
};
