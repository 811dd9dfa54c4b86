/*
 * Turns argv into LaunchOptions in one left-to-right pass, and builds the help text. An argument
 * is split at its first '=', matched against the known flags and its value checked before the next
 * argument is looked at. The first bad one ends the parse with a message in Result::error, while
 * options stored before it stay in the result, so callers should look at ok() first. Rules that
 * involve two flags are checked after the loop, which makes the order of flags irrelevant.
 */
#include "engine/time/CommandLine.h"

#include <fmt/format.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {
// strtod needs a terminated string, which a string_view does not promise, hence the copy. The
// whole text must be used up: "1.5x" stops at the x and is refused. out is written only on
// success.
bool ParseDouble(std::string_view text, double& out) {
    std::string s(text);
    if (s.empty()) return false;
    char* end = nullptr;
    // strtod sets errno on overflow but never clears it, so an old value would make a good number
    // fail.
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    if (errno != 0 || end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// from_chars skips no spaces and takes no leading '+'; for an unsigned Int it also refuses '-', so
// "-1" fails as a seed. A number too large for Int fails as well. With trailing text such as "12x"
// the result is false although out already holds 12.
template <typename Int>
bool ParseInt(std::string_view text, Int& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}
}  // namespace

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv, const ServerCheck& checkServer,
                                       const PreviewCheck& checkPreview) {
    Result r;
    auto fail = [&r](std::string msg) {
        r.error = std::move(msg);
        return r;
    };
    for (int i = 1; i < argc; ++i) {
        // A null entry reads as empty text, matches no flag and is reported as an unknown option.
        std::string_view arg = argv[i] ? argv[i] : "";
        std::string_view value;
        bool hasInline = false;
        // --flag=value is accepted as well as --flag value.
        if (arg.starts_with("--")) {
            if (auto eq = arg.find('='); eq != std::string_view::npos) {
                // The value must be taken before arg is shortened, since both are cut from the
                // same view. Only the first '=' splits, so "--data-dir=a=b" gives the value "a=b".
                value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                hasInline = true;
            }
        }
        // Leaves the flag's text in value, inline or from the next argument. Advancing i makes the
        // loop skip that argument. It is taken even when it starts with a dash, so "--at -1" fails
        // in the number check, not here. An inline but empty value ("--seconds=") passes here and
        // is left to the flag's own check.
        auto needValue = [&](std::string_view flag) -> bool {
            if (hasInline) return true;
            if (i + 1 >= argc || !argv[i + 1]) {
                r.error = fmt::format("{} needs a value", flag);
                return false;
            }
            value = argv[++i];
            return true;
        };
        // A switch takes no value: "--headless=no" must not read as --headless.
        auto noValue = [&](std::string_view flag) -> bool {
            if (!hasInline) return true;
            r.error = fmt::format("{} takes no value (got '{}')", flag, value);
            return false;
        };
        if (arg == "--help" || arg == "-h") {
            if (!noValue(arg)) return r;
            r.options.help = true;
        } else if (arg == "--headless") {
            if (!noValue(arg)) return r;
            r.options.headless = true;
        } else if (arg == "--seconds") {
            if (!needValue(arg)) return r;
            // The number is written straight into the options, so a refused "--seconds -2" leaves
            // -2 there beside the error.
            if (!ParseDouble(value, r.options.seconds) || r.options.seconds <= 0)
                return fail(fmt::format("--seconds: '{}' is not a positive number of seconds", value));
        } else if (arg == "--frames") {
            if (!needValue(arg)) return r;
            if (!ParseInt(value, r.options.frames) || r.options.frames <= 0)
                return fail(fmt::format("--frames: '{}' is not a positive whole number", value));
        } else if (arg == "--speed") {
            if (!needValue(arg)) return r;
            // 0 lies below kMinSpeed and so needs its own exemption: 0 and 0.001 pass, 0.0005 is
            // refused.
            if (!ParseDouble(value, r.options.speed) ||
                (r.options.speed != 0.0 &&
                 (r.options.speed < LaunchOptions::kMinSpeed || r.options.speed > LaunchOptions::kMaxSpeed)))
                return fail(
                    fmt::format("--speed: '{}' is not 0 (as fast as possible) or a speed from {} to {}",
                                value, LaunchOptions::kMinSpeed, LaunchOptions::kMaxSpeed));
        } else if (arg == "--seed" || arg == "--player") {
            if (!needValue(arg)) return r;
            // 0 is a valid seed; the optional fields tell it from a flag that was not given.
            std::uint64_t seed = 0;
            if (!ParseInt(value, seed))
                return fail(fmt::format("{}: '{}' is not a whole number of 0 or more", arg, value));
            if (arg == "--seed")
                r.options.seed = seed;
            else
                r.options.player = seed;
        } else if (arg == "--data-dir") {
            if (!needValue(arg)) return r;
            if (value.empty()) return fail("--data-dir: the folder name is empty");
            r.options.dataDir = std::string(value);
        } else if (arg == "--assets") {
            if (!needValue(arg)) return r;
            if (value.empty()) return fail("--assets: the folder name is empty");
            r.options.assetsDir = std::string(value);
        } else if (arg == "--screenshot") {
            if (!needValue(arg)) return r;
            if (value.empty()) return fail("--screenshot: the file name is empty");
            r.options.screenshot = std::string(value);
        } else if (arg == "--server") {
            if (!needValue(arg)) return r;
            if (!value.starts_with("ws://") && !value.starts_with("wss://"))
                return fail(fmt::format("--server: '{}' is not a ws:// or wss:// address", value));
            std::string why;
            if (checkServer && !checkServer(std::string(value), &why))
                return fail(fmt::format("--server: '{}' is refused: {}", value, why));
            r.options.server = std::string(value);
        } else if (arg == "--at") {
            if (!needValue(arg)) return r;
            double at = 0.0;
            if (!ParseDouble(value, at) || at < 0)
                return fail(fmt::format("--at: '{}' is not a number of seconds of 0 or more", value));
            r.options.at = at;
        } else if (arg == "--start-time") {
            if (!needValue(arg)) return r;
            r.options.startTime = DateTime::ParseIso(value);
            if (!r.options.startTime)
                return fail(fmt::format("--start-time: '{}' is not a date and time like 2024-03-05T10:00:00Z",
                                        value));
        } else if (arg == "--preview") {
            if (!needValue(arg)) return r;
            // Splitting at the last colon lets the name contain colons: "A:B:5" gives name "A:B"
            // and star 5. An empty name or star is refused. The star's range is not checked here,
            // so that is up to checkPreview.
            const std::size_t colon = value.rfind(':');
            int star = 0;
            if (colon == std::string_view::npos || colon == 0 || !ParseInt(value.substr(colon + 1), star))
                return fail(fmt::format("--preview: '{}' is not NAME:STAR (like AGENT_K:5)", value));
            const std::string name(value.substr(0, colon));
            std::string why;
            if (checkPreview && !checkPreview(name, star, &why))
                return fail(fmt::format("--preview: '{}' is refused: {}", value, why));
            r.options.previewName = name;
            r.options.previewStar = star;
        } else {
            // Quotes argv[i], because arg has lost any "=value" part by now.
            return fail(fmt::format("unknown option '{}' (see --help)", argv[i] ? argv[i] : ""));
        }
    }
    // Zero or less was refused above, so a value over 0 means the flag was given.
    if (r.options.seconds > 0 && r.options.frames > 0)
        return fail("--seconds and --frames cannot be combined");
    if (r.options.at && r.options.screenshot.empty()) return fail("--at needs --screenshot");
    return r;
}

// The only placeholder is the program name; a literal brace added to this text must be doubled for
// fmt. The speed limits are spelled out here, so a change to kMinSpeed or kMaxSpeed needs one here
// too.
std::string CommandLine::Usage(std::string_view program) {
    return fmt::format(
        "Usage: {} [options]\n"
        "  --headless        run without a window (the default when there is no display)\n"
        "  --seconds N       run N seconds of game time, then exit\n"
        "  --frames N        run N frames, then exit\n"
        "  --speed X         game seconds per wall second in headless runs, 0.001 to 1000000\n"
        "                    (default 0: as fast as possible)\n"
        "  --seed N          seed the random source for a repeatable run\n"
        "  --data-dir DIR    keep the player's data in DIR\n"
        "  --assets DIR      read the game's assets from DIR\n"
        "  --screenshot F    draw one frame offscreen (no display needed), write it to the PNG file F, exit\n"
        "  --at SECONDS      with --screenshot: the game time of that frame (default: after the first "
        "frame)\n"
        "  --server URL      play online against this backend (ws://127.0.0.1:PORT for a local one)\n"
        "  --start-time T    headless at a speed other than 1: the wall clock starts at T (ISO 8601,\n"
        "                    default now) and moves with game time\n"
        "  --player SEED     a scripted player, seeded with SEED, plays the run\n"
        "  --preview H:S     after the login, show hero H's attack at star S against dummies\n"
        "  --help            show this text\n",
        program);
}

}  // namespace engine
