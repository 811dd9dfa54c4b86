#pragma once

#include <string>

#include "engine/render/AnimationClip.h"

namespace engine {

// One clip of a legacy Animation: its name, current time and whether it plays.
struct AnimationState {
    std::string name;
    AnimationClipPtr clip;
    float time = 0.0f;
    float speed = 1.0f;
    bool enabled = false;  // playing
    float length() const { return clip ? clip->length() : 0.0f; }
    bool loop() const { return clip && clip->isLooping(); }
};

}  // namespace engine
