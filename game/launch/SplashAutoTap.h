#pragma once

namespace engine {
class Application;
}

// Headless runs have no player to tap the splash screen: once the splash
// screen accepts taps, one tap is injected at its centre (the same input
// path a player's tap takes); later frames leave the splash alone. Until
// then, while a backend connection is set up, each frame waits a little
// real time for the backend's answer (no longer than it takes to come);
// offline no frame waits. With tap false only the wait is installed (a
// scripted player taps itself).
class SplashAutoTap {
  public:
    SplashAutoTap() = delete;
    static void Install(engine::Application& app, bool tap = true);
    // For a repeatable run: steps frames of no game time until the splash
    // screen accepts taps (the backend's answer comes in real time) or
    // realSeconds pass, so the game's time starts at the same moment of the
    // login every run. True when the splash accepts taps.
    static bool WaitUntilTappable(engine::Application& app, double realSeconds);
};
