#pragma once

#include "game/ui/ANIM.h"

// One step of a UITweener: after Delay, from ValueFrom to ValueTo over
// Duration (moves are offsets from the resting position, SCALE a uniform
// scale, FADE an alpha).
struct AnimUISetup {
    ANIM Anim = ANIM::NONE;
    float Delay = 0.0f;
    float Duration = 0.0f;
    float ValueFrom = 0.0f;
    float ValueTo = 0.0f;
};
