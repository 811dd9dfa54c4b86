/*
 * Turns tagged messages into console lines. Write is the common exit: under one lock it checks the
 * level, then hands the raw message to the sink or renders it for stderr through ToAnsi or
 * StripTags. Both renderers share WalkTags, which splits a message into text runs and tag events
 * and holds no state. WriteLimited counts lines per key under a second lock and releases it before
 * it calls Write, so the two locks are not held together.
 */
#include "engine/platform/Log.h"

#include <unistd.h>

#include <cstdio>
#include <limits>
#include <map>
#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}

// A function-local static is built on first use, so code that logs during static initialisation
// still finds a constructed sink. Callers hold LogMutex.
Logger::Sink& CurrentSink() {
    static Logger::Sink sink;
    return sink;
}

LogLevel& CurrentMinLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

struct NamedColour {
    std::string_view name;
    int r, g, b;
};

// ParseColour compares names exactly, so "Red" is not found and ToAnsi shows it as white.
constexpr NamedColour kColours[] = {
    {"red", 255, 0, 0},      {"green", 0, 255, 0},     {"blue", 0, 0, 255},      {"yellow", 255, 255, 0},
    {"cyan", 0, 255, 255},   {"magenta", 255, 0, 255}, {"white", 255, 255, 255}, {"black", 0, 0, 0},
    {"orange", 255, 165, 0}, {"grey", 128, 128, 128},  {"gray", 128, 128, 128},  {"lime", 0, 255, 0},
    {"brown", 165, 42, 42},  {"purple", 128, 0, 128},
};

// Accepts an optional quote at each end, then "#RRGGBB", "#RRGGBBAA" or a name from kColours.
// "#FF8000" gives 255, 128, 0; the alpha digits are ignored.
bool ParseColour(std::string_view v, int& r, int& g, int& b) {
    if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v.remove_prefix(1);
    if (!v.empty() && (v.back() == '"' || v.back() == '\'')) v.remove_suffix(1);
    if (!v.empty() && v.front() == '#' && (v.size() == 7 || v.size() == 9)) {
        auto hex = [&](size_t i) { return std::stoi(std::string(v.substr(i, 2)), nullptr, 16); };
        // stoi throws when a pair does not start as a number. By then r or g may already be
        // overwritten, so the caller must not use them after a false result.
        try {
            r = hex(1), g = hex(3), b = hex(5);
            return true;
        } catch (...) {
            return false;
        }
    }
    for (const auto& c : kColours) {
        if (c.name == v) {
            r = c.r, g = c.g, b = c.b;
            return true;
        }
    }
    return false;
}

// Walks the message, calling onText for plain runs and onTag for each
// recognised tag (open with its value, or close).
template <typename Text, typename Tag>
void WalkTags(std::string_view m, Text onText, Tag onTag) {
    size_t i = 0;
    while (i < m.size()) {
        size_t lt = m.find('<', i);
        if (lt == std::string_view::npos) {
            onText(m.substr(i));
            return;
        }
        // The run may be empty, as when a message starts with a tag, so onText has to accept an
        // empty view.
        onText(m.substr(i, lt - i));
        size_t gt = m.find('>', lt);
        // A '<' with no '>' after it cannot be a tag; the rest of the message is kept as text.
        if (gt == std::string_view::npos) {
            onText(m.substr(lt));
            return;
        }
        std::string_view tag = m.substr(lt + 1, gt - lt - 1);
        bool recognised = true;
        if (tag.starts_with("color=")) {
            onTag(std::string_view("color"), tag.substr(6), false);
        } else if (tag == "/color") {
            onTag(std::string_view("color"), std::string_view(), true);
        } else if (tag == "b" || tag == "i") {
            onTag(tag, std::string_view(), false);
        } else if (tag == "/b" || tag == "/i") {
            onTag(tag.substr(1), std::string_view(), true);
        } else if (tag.starts_with("size=")) {
            onTag(std::string_view("size"), tag.substr(5), false);
        } else if (tag == "/size") {
            onTag(std::string_view("size"), std::string_view(), true);
        } else {
            recognised = false;
        }
        // Unknown tags go out as text, brackets included, so a message such as "vector<int>" loses
        // nothing.
        if (!recognised) onText(m.substr(lt, gt - lt + 1));
        i = gt + 1;
    }
}

}  // namespace

std::string Logger::StripTags(std::string_view message) {
    std::string out;
    WalkTags(
        message, [&](std::string_view t) { out.append(t); }, [](std::string_view, std::string_view, bool) {});
    return out;
}

// Colours nest through a stack: in "<color=red>a<color=blue>b</color>c</color>" the first close
// pops blue and c is red again. Italic and size tags are dropped without output.
std::string Logger::ToAnsi(std::string_view message) {
    std::string out;
    std::vector<std::string> colourStack;
    int bold = 0;
    // Closing a tag cannot simply undo one escape, so each change resets the terminal and sets up
    // the remaining bold and innermost colour again.
    auto restyle = [&] {
        out += "\x1b[0m";
        if (bold > 0) out += "\x1b[1m";
        if (!colourStack.empty()) out += colourStack.back();
    };
    WalkTags(
        message, [&](std::string_view t) { out.append(t); },
        [&](std::string_view name, std::string_view value, bool close) {
            if (name == "color") {
                if (close) {
                    if (!colourStack.empty()) colourStack.pop_back();
                } else {
                    int r = 255, g = 255, b = 255;
                    // An unreadable colour still pushes an entry, white, so that its closing tag
                    // pops that entry and not the colour around it.
                    if (!ParseColour(value, r, g, b)) r = g = b = 255;
                    colourStack.push_back(fmt::format("\x1b[38;2;{};{};{}m", r, g, b));
                }
                restyle();
            } else if (name == "b") {
                bold += close ? -1 : 1;
                restyle();
            }
        });
    // Tags left open would otherwise colour whatever the terminal prints next.
    if (!colourStack.empty() || bold > 0) out += "\x1b[0m";
    return out;
}

// The sink runs while LogMutex is held, and that mutex is not recursive, so a sink must not log or
// call SetSink or SetMinLevel.
void Logger::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(LogMutex());
    if (level < CurrentMinLevel()) return;
    if (CurrentSink()) {
        // The sink gets the message with its tags and without the level prefix.
        CurrentSink()(level, std::string(message));
        return;
    }
    // Checked once, at the first line that reaches stderr; redirecting stderr later does not
    // change the choice.
    static const bool tty = isatty(fileno(stderr)) != 0;
    const char* prefix = level == LogLevel::Error     ? "[error] "
                         : level == LogLevel::Warning ? "[warning] "
                                                      : "";
    std::string text = tty ? ToAnsi(message) : StripTags(message);
    std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
}

namespace {

std::mutex& LimitMutex() {
    static std::mutex m;
    return m;
}

std::map<std::string, long long, std::less<>>& LimitCounts() {
    static std::map<std::string, long long, std::less<>> counts;
    return counts;
}

}  // namespace

// The note is added after the cut, so the result is longer than max: 305 bytes with max 300 give
// the first 300 and "... (305 characters)".
std::string Logger::Cut(std::string_view message, std::size_t max) {
    if (message.size() <= max) return std::string(message);
    return std::string(message.substr(0, max)) + "... (" + std::to_string(message.size()) + " characters)";
}

// The count goes up before Write checks the level, so lines below the minimum level count too.
// Each distinct key keeps its entry until ResetLimits.
void Logger::WriteLimited(LogLevel level, std::string_view key, std::string_view message) {
    long long n = 0;
    {
        std::lock_guard lock(LimitMutex());
        // std::less<> lets the map search by string_view, so a string is built only for a new key.
        auto it = LimitCounts().find(key);
        if (it == LimitCounts().end()) it = LimitCounts().emplace(std::string(key), 0).first;
        n = ++it->second;
    }
    if (n <= kBurst) return Write(level, Cut(message));
    // Finds the first power of ten not below n: n = 100 stops at 100 and is written, n = 11 also
    // stops at 100 and is dropped. The bound on power stops the loop before the multiplication
    // could overflow.
    long long power = 10;
    while (power < n && power <= (std::numeric_limits<long long>::max() / 10)) power *= 10;
    if (power != n) return;
    Write(level, Cut(message) + " (" + std::to_string(n) +
                     " lines like this so far; the ones between are left out)");
}

void Logger::ResetLimits() {
    std::lock_guard lock(LimitMutex());
    LimitCounts().clear();
}

// Taking the lock lets a Write in progress finish with the old sink before the exchange.
Logger::Sink Logger::SetSink(Sink sink) {
    std::lock_guard lock(LogMutex());
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

void Logger::SetMinLevel(LogLevel level) {
    std::lock_guard lock(LogMutex());
    CurrentMinLevel() = level;
}

LogLevel Logger::MinLevel() {
    return CurrentMinLevel();
}

}  // namespace engine
