/*
 * Keeps two sets of values, fetched and active, in one static state. Fetch decides from mode,
 * availability, cache age and throttling whether to read the source; ReadSource and ParseSource
 * then build a complete new set or an error text. Only a complete set replaces fetched, and only
 * Activate copies it to active, which Keys and GetValue read. Failures pass through Fail, which
 * logs them and records them in info.
 */
#include "engine/platform/RemoteConfig.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

using Values = std::map<std::string, std::string>;

struct RemoteConfigState {
    std::filesystem::path source;
    bool available = true;
    RemoteFetchMode mode = RemoteFetchMode::Normal;
    TimeSpan throttle = TimeSpan(0, 1, 0);
    RemoteFetchInfo info;
    bool fetchedOnce = false;  // info.fetchTime holds a real fetch
    bool fetchedNew = false;   // fetched differs from what was last activated
    Values fetched;
    Values active;
};

RemoteConfigState& State() {
    static RemoteConfigState s;
    return s;
}

// Succeeds only if from_chars uses up the whole text: "42" reads, while "42px", " 42" and "+42" do
// not. A number out of range for T also gives nullopt.
template <class T>
std::optional<T> ReadWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
    return value;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Returning nullopt_t lets functions with different optional types fail in a single return
// statement. error must not be null.
std::nullopt_t Refuse(std::string* error, std::string why) {
    *error = std::move(why);
    return std::nullopt;
}

// The file's text, or nullopt with *error saying why it cannot be had.
std::optional<std::string> ReadSource(const std::filesystem::path& file, std::string* error) {
    if (file.empty()) return Refuse(error, "no source file is set");
    // With an error_code status does not throw; when it yields no status at all, the file is
    // reported as not existing.
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) return Refuse(error, file.string() + " does not exist");
    // Checked before opening, since opening a pipe, for example, could block.
    if (!std::filesystem::is_regular_file(status))
        return Refuse(error, file.string() + " is not a regular file");
    std::ifstream in(file, std::ios::binary);
    if (!in) return Refuse(error, file.string() + " cannot be opened");
    // Read one byte past the limit, so a file that grew meanwhile is caught too.
    std::string text(RemoteConfig::kMaxSourceBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets eofbit and failbit, which is the normal case here, so
    // only badbit counts as a failure.
    if (in.bad()) return Refuse(error, file.string() + " cannot be read");
    // gcount is what was really read. A file of exactly kMaxSourceBytes passes; one byte more is
    // refused below.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > RemoteConfig::kMaxSourceBytes)
        return Refuse(error, file.string() + " is larger than " +
                                 std::to_string(RemoteConfig::kMaxSourceBytes) + " bytes");
    return text;
}

// The values of the file's text, or nullopt with *error saying what is wrong.
std::optional<Values> ParseSource(const std::string& text, const std::filesystem::path& file,
                                  std::string* error) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return Refuse(error, file.string() + " is not valid JSON: " + e.what());
    }
    if (!doc.is_object()) return Refuse(error, file.string() + " holds no JSON object at its top");
    Values values;
    for (const auto& [key, value] : doc.items()) {
        // Strings are stored as they are because dump would put quotes around them; "5" and 5 both
        // end up as the text 5. A null skips just its own key and does not fail the file.
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_null())
            LogWarning("RemoteConfig: " + file.string() + ": \"" + key + "\" has no value and is left out");
        else  // numbers, booleans, and objects or arrays as their JSON text
            values[key] = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return values;
}

// Leaves fetched, active and fetchTime alone, so values from an earlier fetch stay usable after a
// failure.
RemoteFetchTask Fail(RemoteFetchFailureReason reason, std::string message) {
    RemoteConfigState& s = State();
    LogWarning("RemoteConfig: fetch failed: " + message);
    s.info.lastFetchStatus = RemoteFetchStatus::Failure;
    s.info.lastFetchFailureReason = reason;
    s.info.failureMessage = std::move(message);
    return RemoteFetchTask::Faulted;
}

}  // namespace

std::optional<std::int64_t> RemoteConfigValue::LongValue() const {
    return ReadWhole<std::int64_t>(text_);
}

std::optional<double> RemoteConfigValue::DoubleValue() const {
    auto value = ReadWhole<double>(text_);
    // from_chars also accepts "inf" and "nan", which are not wanted as configuration numbers.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<bool> RemoteConfigValue::BooleanValue() const {
    static constexpr std::array<std::string_view, 6> kTrue{"1", "true", "t", "yes", "y", "on"};
    static constexpr std::array<std::string_view, 6> kFalse{"0", "false", "f", "no", "n", "off"};
    // Only case is evened out. Spaces are not trimmed and other numbers are not booleans, so "2"
    // and " true" give nullopt.
    const std::string text = Lower(text_);
    if (std::find(kTrue.begin(), kTrue.end(), text) != kTrue.end()) return true;
    if (std::find(kFalse.begin(), kFalse.end(), text) != kFalse.end()) return false;
    return std::nullopt;
}

void RemoteConfig::SetSourceFile(const std::filesystem::path& file) {
    State().source = file;
}

bool RemoteConfig::Available() {
    return State().available;
}

void RemoteConfig::SetAvailable(bool available) {
    State().available = available;
}

// The order of the checks matters. Cancel returns before anything is recorded, a missing service
// fails even with a fresh cache, and a fresh cache answers even while throttled or set to fail.
// Only then do throttling, the test mode and the read follow.
RemoteFetchTask RemoteConfig::Fetch(TimeSpan cacheLifetime) {
    RemoteConfigState& s = State();
    if (s.mode == RemoteFetchMode::Cancel) return RemoteFetchTask::Canceled;
    if (!s.available)
        return Fail(RemoteFetchFailureReason::Error, "the remote configuration service is not available");
    const DateTime now = Clock::Current()->UtcNow();
    // A clock set back makes the age negative: that fetch no longer counts as fresh.
    const TimeSpan age = now - s.info.fetchTime;
    // With a lifetime of zero no age is below it, so the fetch goes on to the later checks.
    // fetchedOnce is needed because fetchTime means nothing before the first read.
    if (s.fetchedOnce && age >= TimeSpan() && age < cacheLifetime) {
        s.info.lastFetchStatus = RemoteFetchStatus::Success;
        s.info.failureMessage.clear();
        return RemoteFetchTask::Completed;
    }
    // The end time outlasts the mode that set it: after a return to Normal, fetches still fail
    // until the clock reaches it. A fetch at exactly that time goes through.
    if (now < s.info.throttledEndTime)
        return Fail(RemoteFetchFailureReason::Throttled,
                    "throttled until " + s.info.throttledEndTime.ToString());
    switch (s.mode) {
        case RemoteFetchMode::Fail:
            return Fail(RemoteFetchFailureReason::Error, "fetches are set to fail");
        case RemoteFetchMode::Throttle:
            // Set before Fail so that both the message and Info() carry the new end time.
            s.info.throttledEndTime = now + s.throttle;
            return Fail(RemoteFetchFailureReason::Throttled,
                        "throttled until " + s.info.throttledEndTime.ToString());
        // The call itself completes while the status stays Pending. fetchTime and fetched are not
        // touched, so this does not count as a cached fetch.
        case RemoteFetchMode::Pending:
            s.info.lastFetchStatus = RemoteFetchStatus::Pending;
            return RemoteFetchTask::Completed;
        default:
            break;
    }
    std::string error;
    std::optional<Values> values;
    // Either step fills error when it returns nullopt, so error is set whenever values is empty.
    if (auto text = ReadSource(s.source, &error)) values = ParseSource(*text, s.source, &error);
    if (!values) return Fail(RemoteFetchFailureReason::Error, error);
    s.fetched = std::move(*values);
    // Set without comparing the sets, so Activate returns true even if the file's values are
    // unchanged.
    s.fetchedNew = true;
    s.fetchedOnce = true;
    s.info.fetchTime = now;
    s.info.lastFetchStatus = RemoteFetchStatus::Success;
    s.info.lastFetchFailureReason = RemoteFetchFailureReason::Invalid;
    s.info.failureMessage.clear();
    return RemoteFetchTask::Completed;
}

bool RemoteConfig::Activate() {
    RemoteConfigState& s = State();
    if (!s.fetchedNew) return false;
    // Replaces the whole set, so a key gone from the file is gone from the getters too. A second
    // call returns false until another fetch has read the source.
    s.active = s.fetched;
    s.fetchedNew = false;
    return true;
}

// The reference is to the live state, so later fetches show through it; copy it to compare before
// and after.
const RemoteFetchInfo& RemoteConfig::Info() {
    return State().info;
}

std::vector<std::string> RemoteConfig::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : State().active) keys.push_back(key);
    return keys;
}

std::optional<RemoteConfigValue> RemoteConfig::GetValue(const std::string& key) {
    const Values& active = State().active;
    auto it = active.find(key);
    if (it == active.end()) return std::nullopt;
    return RemoteConfigValue(it->second);
}

// Does not lift a throttle already running; Reset does.
void RemoteConfig::SetFetchMode(RemoteFetchMode mode, TimeSpan throttle) {
    State().mode = mode;
    State().throttle = throttle;
}

// Forgets the source file as well, so SetSourceFile has to be called again before a fetch can
// succeed.
void RemoteConfig::Reset() {
    State() = RemoteConfigState{};
}

}  // namespace engine
