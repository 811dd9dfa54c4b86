#pragma once

#include "game/ui/TYPE_SOUND.h"

// The game's sound player. Until the sound subsystem lands this is its
// least form: the UI calls Shot for its cues and nothing plays yet.
class AudioAssistant {
  public:
    AudioAssistant() = delete;
    // Plays an effect once; NONE is ignored.
    static void Shot(TYPE_SOUND type);
};
