/*
 * Replaces the logger's sink with one that stores each message and its level, and puts the former
 * sink back at the end. Nested captures must therefore end in reverse order.
 */
#include "support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
    // Each capture sees rate-limited lines from their first.
    engine::Logger::ResetLimits();
    // The sink holds this object's address, so the object must stay in place until the destructor
    // removes it.
    previous_ = engine::Logger::SetSink(
        [this](engine::LogLevel level, const std::string& msg) { messages_.emplace_back(level, msg); });
}

LogCapture::~LogCapture() {
    engine::Logger::SetSink(std::move(previous_));
}

bool LogCapture::Contains(const std::string& text) const {
    for (const auto& [level, msg] : messages_)
        if (msg.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(engine::LogLevel level, const std::string& text) const {
    for (const auto& [l, msg] : messages_)
        if (l == level && msg.find(text) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(engine::LogLevel level) const {
    size_t n = 0;
    for (const auto& [l, msg] : messages_)
        if (l == level) ++n;
    return n;
}

}  // namespace testing_support
