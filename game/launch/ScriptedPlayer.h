#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/RandomSource.h"
#include "game/launch/PlayerRound.h"

namespace engine {
class Application;
}

// A seeded stand-in for a person, for headless runs and tests (--player
// SEED). Every so often it looks at the screen (PlayerSight: what is drawn),
// takes the first round of PlayerRounds that knows the screen, and acts
// with an injected finger: taps and drags, nothing else. The same seed on
// the same game plays the same way.
class ScriptedPlayer {
  public:
    struct Counts {
        int looks = 0;
        int taps = 0;
        int drags = 0;
        int merges = 0;  // drags onto an equal unit after which one unit fewer shows
    };

    explicit ScriptedPlayer(std::uint64_t seed);
    // Plays every frame of app from now on; the last installed is Current.
    static ScriptedPlayer* Install(engine::Application& app, std::uint64_t seed);
    static ScriptedPlayer* Current();
    // The player gets up: no more looks or gestures from any player.
    static void Stop();

    engine::RandomSource& random() { return random_; }
    // Game seconds (unscaled) since the player sat down.
    double Now() const;
    // What the rounds remember between looks, by name; 0 until set.
    double& Memory(std::string_view key);
    std::string& Note(std::string_view key);
    const Counts& counts() const { return counts_; }
    // The round that acted last ("" before the first).
    const std::string& lastRound() const { return lastRound_; }

    // One frame: goes on with the gesture in hand, or looks and starts the next.
    void OnFrame();

  private:
    void Begin(const PlayerGesture& g);
    void Continue();

    engine::RandomSource random_;
    double startedAt_ = 0.0;
    double nextLookAt_ = 0.0;
    // Looked up by view: a look builds no key strings.
    std::map<std::string, double, std::less<>> memory_;
    std::map<std::string, std::string, std::less<>> notes_;
    Counts counts_;
    std::string lastRound_;
    std::optional<PlayerGesture> gesture_;
    int gestureFrame_ = 0;
    // A drag onto an equal unit: the units shown before it, checked at the next look.
    int unitsBeforeMerge_ = -1;
    bool trace_ = false;
    bool traceSight_ = false;  // MS_PLAYER_TRACE=2: what each look saw
};
