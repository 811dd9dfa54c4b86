#pragma once

#include <initializer_list>

#include "game/config/enums/TutObj.h"
#include "game/config/enums/Tutorial.h"

namespace engine {
class GameObject;
}

// The hero screens' hooks into the step-by-step tutorials.
struct HeroTutorial {
    HeroTutorial() = delete;

    // The tutorial shows at one of the steps.
    static bool At(Tutorial tut, std::initializer_list<int> steps);
    // Advances it when it shows at one of the steps; true when it did.
    static bool Advance(Tutorial tut, std::initializer_list<int> steps);
    // The tutorial shows (any step).
    static bool Showing(Tutorial tut);
    // Makes go the target of id, replacing an earlier one.
    static void Target(TutObj id, engine::GameObject* go);
};
