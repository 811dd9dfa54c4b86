#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace engine {

// What the game executable was asked to do.
struct LaunchOptions {
    bool help = false;
    bool headless = false;    // --headless given; without it a window opens when there is a display
    double seconds = 0.0;     // virtual seconds to run, 0 = no limit
    std::int64_t frames = 0;  // frames to run, 0 = no limit
    double speed = 0.0;       // virtual seconds per wall second, 0 = as fast as possible
    // The speeds --speed accepts besides 0: slower makes a frame last hours,
    // faster is as fast as possible anyway.
    static constexpr double kMinSpeed = 0.001;
    static constexpr double kMaxSpeed = 1e6;
    std::optional<std::uint64_t> seed;
    std::string dataDir;       // empty = default
    std::string assetsDir;     // empty = search the default places
    std::string screenshot;    // --screenshot FILE.png: draw one frame offscreen, write it, exit
    std::optional<double> at;  // --at SECONDS: game time of that frame (default: after the first frame)
    std::string server;        // --server URL: the backend for this run (empty = the settings)
    // --start-time ISO8601: the wall clock's UTC reading when a headless run at a speed other
    // than 1 starts (unset: now); such a run's wall clock then moves with game time.
    std::optional<DateTime> startTime;
    std::optional<std::uint64_t> player;  // --player SEED: a scripted player plays the run
    // --preview NAME:STAR: the run opens the attack preview of that unit at that star.
    std::string previewName;
    int previewStar = 0;
    bool preview() const { return !previewName.empty(); }
};

// Parses the executable's flags: --headless, --seconds N, --frames N,
// --speed X, --seed N, --data-dir DIR, --assets DIR, --screenshot FILE.png,
// --at SECONDS (with --screenshot), --server URL, --start-time ISO8601,
// --player SEED, --preview NAME:STAR, --help (also -h).
class CommandLine {
  public:
    struct Result {
        LaunchOptions options;
        std::string error;  // empty when the flags were fine; names the bad flag or value
        bool ok() const { return error.empty(); }
    };
    // Checks a --server address (the backend client knows what it can
    // reach): false with a reason refuses the flag.
    using ServerCheck = std::function<bool(const std::string& url, std::string* why)>;
    // Checks a --preview name and star (the game knows its units): false
    // with a reason refuses the flag.
    using PreviewCheck = std::function<bool(const std::string& name, int star, std::string* why)>;
    static Result Parse(int argc, const char* const* argv, const ServerCheck& checkServer = {},
                        const PreviewCheck& checkPreview = {});
    static std::string Usage(std::string_view program);
};

}  // namespace engine
