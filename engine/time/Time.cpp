/*
 * Answers clock queries from the current Application's TimeState, looked up anew on each call.
 * With no Application, reads come from a constant default state and the setters do nothing.
 */
#include "engine/time/Time.h"

#include "engine/platform/Log.h"
#include "engine/time/Application.h"

namespace engine {

namespace {
const detail::TimeState& S() {
    static const detail::TimeState defaults;
    Application* app = Application::Current();
    return app ? app->timeState() : defaults;
}
}  // namespace

// During a fixed step both time() and deltaTime() switch to the fixed values, so the same code
// works in either kind of update.
double Time::time() {
    const auto& s = S();
    return s.inFixedStep ? s.fixedTime : s.time;
}
float Time::deltaTime() {
    const auto& s = S();
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
double Time::unscaledTime() {
    return S().unscaledTime;
}
float Time::unscaledDeltaTime() {
    return S().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return S().fixedDeltaTime;
}
double Time::fixedTime() {
    return S().fixedTime;
}
float Time::timeScale() {
    return S().timeScale;
}
int Time::frameCount() {
    return S().frameCount;
}
double Time::realtimeSinceStartup() {
    return S().unscaledTime;
}
double Time::timeSinceLevelLoad() {
    return S().time - S().levelLoadTime;
}
bool Time::inFixedTimeStep() {
    return S().inFixedStep;
}

void Time::SetFixedDeltaTime(float seconds) {
    Application* app = Application::Current();
    if (!app) return;
    // Written as a negated >= so that NaN, which fails every comparison, is refused too. The old
    // length then stays.
    if (!(seconds >= 1e-4f)) {
        Logf(LogLevel::Error, "Time::SetFixedDeltaTime: {} is not a usable step length (at least 0.0001 s)",
             seconds);
        return;
    }
    app->timeState().fixedDeltaTime = seconds;
}

void Time::SetTimeScale(float scale) {
    Application* app = Application::Current();
    if (!app) return;
    // Negated for NaN as well; 0 passes and stops scaled time.
    if (!(scale >= 0.0f)) {
        Logf(LogLevel::Error, "Time::SetTimeScale: {} is negative", scale);
        return;
    }
    app->timeState().timeScale = scale;
}

}  // namespace engine
