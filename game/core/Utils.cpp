/*
 * Turns numbers into display text, animates labels, images and rectangles, and keeps sets of flags
 * packed in integers. The animation helpers share one pattern: a float tween whose callback writes
 * to the target through a Ref, with the tween also linked to that target. The flag helpers wrap
 * the index into the width of the integer, so raising and checking agree for every index.
 */
#include "game/core/Utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/objects/Ref.h"
#include "engine/platform/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/StringExtensions.h"

std::string Utils::ToFormatString(int value) {
    return engine::NumberFormat::Grouped(value);
}

std::string Utils::ToFormatString(std::int64_t value) {
    // std::int64_t is long on some platforms and long long on others; the cast passes the same
    // type everywhere.
    return engine::NumberFormat::Grouped(static_cast<long long>(value));
}

std::string Utils::ToFormatString(double value) {
    return engine::NumberFormat::Grouped(value);
}

std::string Utils::ToQuantityString(std::int64_t value) {
    return "x" + ToFormatString(value);
}

std::string Utils::GetRomanNumeralsForShipTier(int tier) {
    static const char* const kTiers[] = {"I", "II", "III", "IV"};
    return tier >= 0 && tier < 4 ? kTiers[tier] : "";
}

engine::Tween Utils::ChangeText(engine::ui::Text* text, int start, int end, float duration) {
    // The callback runs long after this call returns, so it holds a Ref and tests it on each step
    // instead of keeping the raw pointer.
    engine::Ref<engine::ui::Text> label = text;
    return engine::Tweens::Float(
               static_cast<float>(start), static_cast<float>(end), duration,
               [label](float v) {
                   // Truncation goes toward zero: 2.9 shows as 2 and -2.9 as -2.
                   if (label) label->SetText(std::to_string(static_cast<long long>(std::trunc(v))));
               })
        .SetLink(text);
}

engine::Tween Utils::ChangeText(engine::ui::Text* text, float start, float end, float duration,
                                const std::string& format) {
    // The lambda copies both the Ref and the format, since the caller's string may be gone by the
    // time a step runs.
    engine::Ref<engine::ui::Text> label = text;
    return engine::Tweens::Float(
               start, end, duration,
               [label, format](float v) {
                   if (label)
                       label->SetText(StringExtensions::FillFormat(format, {fmt::format("{:.1f}", v)}));
               })
        .SetLink(text);
}

engine::Tween Utils::ChangeImageFill(engine::ui::Image* image, float start, float end, float duration) {
    engine::Ref<engine::ui::Image> target = image;
    return engine::Tweens::Float(start, end, duration,
                                 [target](float v) {
                                     // Steps are clamped one by one, so a start or end outside
                                     // 0..1 holds the fill at the limit for part of the duration.
                                     if (target) target->SetFillAmount(std::clamp(v, 0.0f, 1.0f));
                                 })
        .SetLink(image);
}

engine::Tween Utils::ChangeImageWidth(engine::ui::RectTransform* rect, float end, float duration) {
    engine::Ref<engine::ui::RectTransform> target = rect;
    // The starting width is read now, when the tween is made, not when it first steps. A null rect
    // starts at end, which avoids the dereference.
    const float start = rect ? rect->width() : end;
    return engine::Tweens::Float(start, end, duration,
                                 [target](float v) {
                                     if (target) target->SetWidth(v);
                                 })
        .SetLink(rect);
}

int Utils::RaiseFlag(int value, int index) {
    // The remainder of a negative index is negative in C++, so 32 is added before the second
    // remainder: -1 becomes 31, and 33 becomes 1. The shift then stays within 0..31.
    const unsigned bit = static_cast<unsigned>(((index % 32) + 32) % 32);
    // Working in unsigned lets bit 31, the sign bit, be set like the others; the result may
    // therefore be negative.
    return static_cast<int>(static_cast<std::uint32_t>(value) | (1u << bit));
}

bool Utils::CheckFlag(int value, int index) {
    const unsigned bit = static_cast<unsigned>(((index % 32) + 32) % 32);
    return (static_cast<std::uint32_t>(value) & (1u << bit)) != 0;
}

std::int64_t Utils::RaiseFlagLong(std::int64_t value, int index) {
    const unsigned bit = static_cast<unsigned>(((index % 64) + 64) % 64);
    // The shifted one must be 64 bits wide, or bits 32 and up could not be reached.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(value) | (std::uint64_t{1} << bit));
}

bool Utils::CheckFlagLong(std::int64_t value, int index) {
    const unsigned bit = static_cast<unsigned>(((index % 64) + 64) % 64);
    return (static_cast<std::uint64_t>(value) & (std::uint64_t{1} << bit)) != 0;
}
