/*
 * Logs analytics records to memory and to a JSON-lines file, and simulates a dependency check on a
 * worker thread. Each logging call updates the shared state first and then hands one line to
 * Append, so the in-memory record exists even without a folder. At most one check thread exists:
 * RunCheck joins the previous one before starting the next, and Reset joins it too.
 */
#include "engine/platform/Analytics.h"

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/platform/Log.h"

namespace engine {

namespace {

struct AnalyticsState {
    std::filesystem::path dir;
    std::vector<Analytics::Event> events;
    std::string userId;
    std::vector<std::pair<std::string, std::string>> properties;
    bool warned = false;
    Analytics::CheckMode mode = Analytics::CheckMode::Available;
    // Callback of a Late check, waiting for ReleaseCheck; empty when nothing waits.
    std::function<void(Analytics::DependencyStatus)> held;
};

AnalyticsState& State() {
    static AnalyticsState s;
    return s;
}

// Joined at exit: a check still running must not end the process.
struct CheckWorker {
    std::thread thread;
    ~CheckWorker() {
        if (thread.joinable()) thread.join();
    }
};

std::thread& Worker() {
    static CheckWorker worker;
    return worker.thread;
}

// Ordered: a line keeps its parameters in the order they were logged.
void Append(const nlohmann::ordered_json& line) {
    AnalyticsState& s = State();
    // No folder means memory only, so this is not a failure and does not warn.
    if (s.dir.empty()) return;
    std::ofstream out(s.dir / "analytics.jsonl", std::ios::app | std::ios::binary);
    // Indent -1 keeps the record on one line, and the replace handler swaps invalid UTF-8 for
    // U+FFFD where dump would otherwise throw.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    if (!out && !s.warned) {
        s.warned = true;  // once: a full disk must not flood the log
        LogWarning("analytics: cannot append to " + (s.dir / "analytics.jsonl").string());
    }
}

void RunCheck(std::function<void(Analytics::DependencyStatus)> done, Analytics::DependencyStatus status) {
    // Assigning to a std::thread that is still joinable terminates the process, so the old worker
    // is joined first. A done callback must therefore not start or join a check, as it would wait
    // for its own thread.
    Analytics::JoinCheck();
    Worker() = std::thread([done = std::move(done), status] {
        if (done) done(status);
    });
}

}  // namespace

void Analytics::SetDataDir(const std::filesystem::path& dir) {
    State().dir = dir;
}

void Analytics::LogEvent(const std::string& name, const Params& params) {
    State().events.push_back({name, params});
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    // A key given twice ends up once in the file with its last value, while Events() keeps both
    // entries.
    for (const auto& [key, value] : params) std::visit([&p, &k = key](const auto& v) { p[k] = v; }, value);
    Append({{"event", name}, {"params", p}});
}

void Analytics::SetUserId(const std::string& id) {
    State().userId = id;
    Append({{"userId", id}});
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    State().properties.emplace_back(name, value);
    Append({{"property", name}, {"value", value}});
}

const std::string& Analytics::UserId() {
    return State().userId;
}

const std::vector<std::pair<std::string, std::string>>& Analytics::UserProperties() {
    return State().properties;
}

void Analytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
    switch (State().mode) {
        case CheckMode::Available:
            RunCheck(std::move(done), DependencyStatus::Available);
            break;
        case CheckMode::Unavailable:
            RunCheck(std::move(done), DependencyStatus::UnavailableOther);
            break;
        case CheckMode::Late:
            // Nothing runs yet, and a newer Late check replaces the callback held here.
            State().held = std::move(done);
            break;
    }
}

void Analytics::SetCheckMode(CheckMode mode) {
    State().mode = mode;
}

void Analytics::ReleaseCheck() {
    auto held = std::move(State().held);
    // A moved-from std::function has an unspecified value; clearing it makes a second ReleaseCheck
    // do nothing.
    State().held = nullptr;
    if (held) RunCheck(std::move(held), DependencyStatus::Available);
}

void Analytics::JoinCheck() {
    if (Worker().joinable()) Worker().join();
}

const std::vector<Analytics::Event>& Analytics::Events() {
    return State().events;
}

std::string Analytics::Text(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    // The JSON writer gives the shortest text that reads back to the same double: 2.0 becomes
    // "2.0", where std::to_string would give "2.000000".
    return nlohmann::json(std::get<double>(value)).dump();
}

void Analytics::Reset() {
    // Joined before the state is replaced, so a callback still running cannot read it halfway
    // through. A held callback is dropped without being called.
    JoinCheck();
    State() = AnalyticsState{};
}

}  // namespace engine
