#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// Console logging. Messages may carry colour tags (<color=red>..</color>,
// <color=#RRGGBB>..</color>, <b>..</b>); they become terminal colours on a
// terminal and are stripped elsewhere.
class Logger {
  public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Write(LogLevel level, std::string_view message);

    // Replaces the output (tests capture messages); returns the previous sink.
    // An empty sink restores stderr.
    static Sink SetSink(Sink sink);
    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();

    // For lines a peer or a file can repeat without end: the first kBurst
    // lines of a key are written in full, after that only the 10th, 100th,
    // 1000th... each saying how many came; every line is cut to kMaxLine
    // characters.
    static constexpr int kBurst = 5;
    static constexpr std::size_t kMaxLine = 300;
    static void WriteLimited(LogLevel level, std::string_view key, std::string_view message);
    // Forgets the counts of WriteLimited (tests).
    static void ResetLimits();
    // message cut to at most `max` characters, saying how long it was.
    static std::string Cut(std::string_view message, std::size_t max = kMaxLine);

    // Removes colour and style tags.
    static std::string StripTags(std::string_view message);
    // Turns colour and style tags into ANSI escapes.
    static std::string ToAnsi(std::string_view message);
};

inline void Log(std::string_view message) {
    Logger::Write(LogLevel::Info, message);
}
inline void LogWarning(std::string_view message) {
    Logger::Write(LogLevel::Warning, message);
}
inline void LogError(std::string_view message) {
    Logger::Write(LogLevel::Error, message);
}

inline void LogLimited(LogLevel level, std::string_view key, std::string_view message) {
    Logger::WriteLimited(level, key, message);
}

template <typename... Args>
void Logf(LogLevel level, fmt::format_string<Args...> f, Args&&... args) {
    Logger::Write(level, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace engine
