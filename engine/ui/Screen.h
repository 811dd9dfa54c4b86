#pragma once

#include "engine/math/Vector2.h"

namespace engine::ui {

// Size of the screen (window or offscreen surface) in pixels; the backend
// sets it, headless runs default to the 1920 x 1080 reference. Screen
// coordinates have their origin at the lower-left corner, y up. Process-wide.
class Screen {
  public:
    static int width();
    static int height();
    static Vector2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    // Sizes below 1 are refused with an error.
    static void SetSize(int width, int height);

    // The full-screen resolution the game asks for (the screen size until
    // asked); a backend that can scale its output reads it. Sizes below 1
    // are refused with an error.
    static void SetResolution(int width, int height);
    static int resolutionWidth();
    static int resolutionHeight();
    // The device may dim and sleep the screen when idle (false: kept awake).
    static void SetSleepAllowed(bool allowed);
    static bool sleepAllowed();
    // Rendering quality level asked for (0 low .. 3 high; 3 at start).
    static void SetQualityLevel(int level);
    static int qualityLevel();
};

}  // namespace engine::ui
