#pragma once

#include <string>

#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"

namespace engine {

// A call an animation clip makes when its time passes `time` seconds: the
// handlers registered under functionName receive the event with its
// arguments.
struct AnimationEvent {
    AnimationEvent() = default;
    AnimationEvent(float t, std::string function, int intArg = 0)
        : time(t), functionName(std::move(function)), intParameter(intArg) {}

    float time = 0.0f;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
    Ref<Object> objectReferenceParameter;
};

}  // namespace engine
