#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"

namespace testing_support {

// Collects log messages for the lifetime of the object, then restores the
// previous output.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::pair<engine::LogLevel, std::string>>& Messages() const { return messages_; }
    // True when some message of the level (or any level) contains the text.
    bool Contains(const std::string& text) const;
    bool Contains(engine::LogLevel level, const std::string& text) const;
    size_t Count(engine::LogLevel level) const;
    void Clear() { messages_.clear(); }

  private:
    std::vector<std::pair<engine::LogLevel, std::string>> messages_;
    engine::Logger::Sink previous_;
};

}  // namespace testing_support
