#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The analytics service as a local stand-in: every event is appended as one
// JSON line {"event": name, "params": {...}} to <dir>/analytics.jsonl once a
// folder is set, and the events of this run are kept for tests. Main thread only.
class Analytics {
  public:
    using Params = std::vector<std::pair<std::string, std::string>>;
    struct Event {
        std::string name;
        Params params;
    };

    // Where the event file lives; empty keeps events in memory only.
    static void SetDataDir(const std::filesystem::path& dir);
    static void LogEvent(const std::string& name, const Params& params = {});
    // The events logged in this run, oldest first.
    static const std::vector<Event>& Events();
    // Forgets the events and the folder (tests).
    static void Reset();
};

}  // namespace engine
