#pragma once

#include "engine/objects/Behaviour.h"

// A component that plays a sound on request (the bullet shot audio queue).
class IPlayAudio : public engine::Behaviour {
  public:
    virtual void Play() = 0;
    // Plays once for checking the sound by ear (tools, the developer panel).
    virtual void Test() = 0;
};
