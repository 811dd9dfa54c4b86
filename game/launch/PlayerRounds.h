#pragma once

#include <vector>

#include "game/launch/PlayerRound.h"

// The screens the scripted player knows, most urgent first: after each look
// it plays the first round that recognises the screen.
//
// A new screen adds its round as one entry of the table in PlayerRounds.cpp:
// a name, and a function that finds the screen by what is drawn (a button's
// path of object names, a picture on the field, the tutorial's arrow; see
// PlayerSight) and returns the tap or drag a person would make there, or
// nothing when the screen is not up. Put it before the field rounds when it
// covers the field, and give it a way out (its close button) so the player
// never stays in it.
class PlayerRounds {
  public:
    PlayerRounds() = delete;
    static const std::vector<PlayerRound>& All();
};
