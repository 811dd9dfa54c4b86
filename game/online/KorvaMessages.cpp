/*
 * Turns the loosely typed texts and values of backend replies into dates and numbers, with a
 * fallback when one does not read.
 */
#include "game/online/KorvaMessages.h"

#include <charconv>

#include "engine/platform/Clock.h"

std::optional<engine::DateTime> KorvaReadDate(const KorvaText& text) {
    if (!text) return std::nullopt;
    if (auto iso = engine::DateTime::ParseIso(*text)) return iso;
    return engine::DateTime::ParseExact(*text);
}

std::string CloudDataResponse::Value() const {
    if (Data.is_null()) return {};
    if (Data.is_string()) return Data.get<std::string>();
    return Data.dump();
}

int CloudDataResponse::IntValue() const {
    std::string text = Value();
    int value = 0;
    // from_chars stops at the first character that does not fit, so end must reach the end of the
    // text: "12" gives 12, while "12.5", " 12" and "3000000000" (out of range) give 0.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

float CloudDataResponse::FloatValue() const {
    std::string text = Value();
    float value = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0.0f;
}

engine::DateTime GetServerTimeResponse::TimeServer() const {
    if (auto t = KorvaReadDate(timeServer)) return *t;
    return engine::Clock::Current()->Now();
}
