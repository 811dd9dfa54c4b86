#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"

namespace engine {

// How the last fetch ended (the numbers are the service's).
enum class RemoteFetchStatus { Success = 0, Failure = 1, Pending = 2 };
// Why the last failed fetch failed; Invalid while none has.
enum class RemoteFetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };
// How one fetch call itself ended.
enum class RemoteFetchTask { Completed, Faulted, Canceled };
// What fetches that would read the source do (tests): Normal reads it; Fail
// fails with an error; Throttle fails and throttles for the given span;
// Pending leaves the fetch unfinished; Cancel cancels the call.
enum class RemoteFetchMode { Normal, Fail, Throttle, Pending, Cancel };

struct RemoteFetchInfo {
    RemoteFetchStatus lastFetchStatus = RemoteFetchStatus::Failure;
    RemoteFetchFailureReason lastFetchFailureReason = RemoteFetchFailureReason::Invalid;
    // Why the last failed fetch failed (empty after a success).
    std::string failureMessage;
    // UTC; fetches before it fail as throttled.
    DateTime throttledEndTime;
    // UTC of the last fetch that read the source.
    DateTime fetchTime;
};

// One value as the service holds it: a text, read as a number or a boolean on demand.
class RemoteConfigValue {
  public:
    explicit RemoteConfigValue(std::string text) : text_(std::move(text)) {}
    const std::string& StringValue() const { return text_; }
    // The whole text as a decimal integer; nullopt otherwise.
    std::optional<std::int64_t> LongValue() const;
    // The whole text as a finite number with '.' decimals; nullopt otherwise.
    std::optional<double> DoubleValue() const;
    // "1", "true", "t", "yes", "y", "on" / "0", "false", "f", "no", "n", "off"
    // in any case; nullopt otherwise.
    std::optional<bool> BooleanValue() const;

  private:
    std::string text_;
};

// The phone's remote-configuration service as a local stand-in. Its values
// come from a JSON file (an object of key -> text, number, boolean, or an
// object or array kept as its JSON text). A fetch reads the file into the
// fetched set, unless the last successful fetch is younger than the cache
// lifetime; Activate makes the fetched set the one the getters answer from.
// A missing or bad file is a failed fetch with a logged reason. Time comes
// from Clock::Current(). Everything lives for the run. Main thread only.
class RemoteConfig {
  public:
    static constexpr std::size_t kMaxSourceBytes = 1 << 20;

    // The file fetches read (none at start, so fetches fail until one is set).
    static void SetSourceFile(const std::filesystem::path& file);
    // Whether the service is present on the device (true at start).
    static bool Available();
    static void SetAvailable(bool available);

    // Fetches and updates Info(); the call ends Completed, Faulted (a failure)
    // or Canceled (Info() unchanged).
    static RemoteFetchTask Fetch(TimeSpan cacheLifetime);
    // Makes the fetched set active; false when there was nothing new to activate.
    static bool Activate();
    static const RemoteFetchInfo& Info();
    // The active keys, sorted.
    static std::vector<std::string> Keys();
    // The active value of key; nullopt for a key the service does not know.
    static std::optional<RemoteConfigValue> GetValue(const std::string& key);

    // What fetches that would read the source do from now on (tests).
    static void SetFetchMode(RemoteFetchMode mode, TimeSpan throttle = TimeSpan(0, 1, 0));
    // Back to the state at start (tests).
    static void Reset();
};

}  // namespace engine
