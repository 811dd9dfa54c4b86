#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// The analytics service as a local stand-in: every event is appended as one
// JSON line {"event": name, "params": {...}} to <dir>/analytics.jsonl once a
// folder is set, as are the user id and user properties it is given
// ({"userId": ..}, {"property": .., "value": ..}); the events of this run
// are kept for tests. Before use the service checks its dependencies, which
// completes on a worker thread as the phone's does. Main thread only, apart
// from that completion.
class Analytics {
  public:
    using Value = std::variant<std::string, std::int64_t, double>;
    using Params = std::vector<std::pair<std::string, Value>>;
    struct Event {
        std::string name;
        Params params;
    };
    // The dependency check's answer; tests choose it (Late: held until released).
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };
    enum class CheckMode { Available, Unavailable, Late };

    // Where the event file lives; empty keeps events in memory only.
    static void SetDataDir(const std::filesystem::path& dir);
    static void LogEvent(const std::string& name, const Params& params = {});
    static void SetUserId(const std::string& id);
    static void SetUserProperty(const std::string& name, const std::string& value);
    static const std::string& UserId();
    static const std::vector<std::pair<std::string, std::string>>& UserProperties();

    // Checks the dependencies; done runs once on a worker thread.
    static void CheckDependencies(std::function<void(DependencyStatus)> done);
    static void SetCheckMode(CheckMode mode);
    // Answers a check held by Late (with Available).
    static void ReleaseCheck();
    // Waits for the worker of the last check (tests).
    static void JoinCheck();

    // The events logged in this run, oldest first.
    static const std::vector<Event>& Events();
    // A value as text (numbers in decimal).
    static std::string Text(const Value& value);
    // Forgets the events, the ids and the folder (tests).
    static void Reset();
};

}  // namespace engine
