#pragma once

#include <cstdint>

namespace engine {

// Clocks of the running Application's frame loop (defaults when none runs).
// Scaled values follow timeScale; unscaled ones do not. Inside a fixed step
// deltaTime() is fixedDeltaTime() and time() the fixed-step time.
class Time {
  public:
    // Scaled game time since start-up, seconds.
    static double time();
    // Scaled duration of this frame (of the fixed step inside FixedUpdate).
    static float deltaTime();
    static double unscaledTime();
    static float unscaledDeltaTime();
    // Length of a fixed step (default 0.02 s); values <= 0 are refused.
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Scaled time at the current (or last) fixed step.
    static double fixedTime();
    // 1 normal, 0 stops scaled time (no fixed steps, waits and timers hold),
    // 0.4 slow motion. Negative values are refused.
    static float timeScale();
    static void SetTimeScale(float scale);
    // Frames started since start-up (1 during the first frame).
    static int frameCount();
    // Unscaled time since start-up (virtual in headless runs).
    static double realtimeSinceStartup();
    // Scaled time since the last scene load.
    static double timeSinceLevelLoad();
    // True while the fixed-step pass runs.
    static bool inFixedTimeStep();
};

namespace detail {
struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double levelLoadTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    int frameCount = 0;
    std::int64_t fixedStepCount = 0;
    bool inFixedStep = false;
};
}  // namespace detail

}  // namespace engine
