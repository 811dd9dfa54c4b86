#include "engine/platform/Analytics.h"

#include <cstdio>
#include <fstream>

#include "engine/platform/Log.h"

namespace engine {

namespace {

struct AnalyticsState {
    std::filesystem::path dir;
    std::vector<Analytics::Event> events;
    bool warned = false;
};

AnalyticsState& State() {
    static AnalyticsState s;
    return s;
}

// A JSON string literal of text (quotes, backslashes and control characters escaped).
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace

void Analytics::SetDataDir(const std::filesystem::path& dir) {
    State().dir = dir;
}

void Analytics::LogEvent(const std::string& name, const Params& params) {
    AnalyticsState& s = State();
    s.events.push_back({name, params});
    if (s.dir.empty()) return;
    std::string line = "{\"event\":" + Quote(name) + ",\"params\":{";
    for (std::size_t i = 0; i < params.size(); ++i)
        line += (i ? "," : "") + Quote(params[i].first) + ":" + Quote(params[i].second);
    line += "}}\n";
    std::ofstream out(s.dir / "analytics.jsonl", std::ios::app | std::ios::binary);
    out << line;
    if (!out && !s.warned) {
        s.warned = true;  // once: a full disk must not flood the log
        LogWarning("analytics: cannot append to " + (s.dir / "analytics.jsonl").string());
    }
}

const std::vector<Analytics::Event>& Analytics::Events() {
    return State().events;
}

void Analytics::Reset() {
    State() = AnalyticsState{};
}

}  // namespace engine
