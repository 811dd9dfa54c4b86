/*
 * Splits code names at their first underscore, fills numbered slots in a format and turns integers
 * into text, with small numbers served from a table.
 */
#include "game/core/StringExtensions.h"

#include <array>

namespace {

constexpr int kCachedNumbers = 200;

// Built by the lambda on the first call; the function-local static makes that initialization run
// once, even with several threads.
const std::array<std::string, kCachedNumbers>& NumberCache() {
    static const std::array<std::string, kCachedNumbers> cache = [] {
        std::array<std::string, kCachedNumbers> texts;
        for (int i = 0; i < kCachedNumbers; ++i) texts[i] = std::to_string(i);
        return texts;
    }();
    return cache;
}

}  // namespace

std::string StringExtensions::GetPrefix(std::string_view text) {
    std::size_t at = text.find('_');
    return at == std::string_view::npos ? std::string() : std::string(text.substr(0, at));
}

std::string StringExtensions::GetContent(std::string_view text) {
    // Only the first underscore splits: "A_B_C" gives "B_C" here and "A" in GetPrefix.
    std::size_t at = text.find('_');
    return at == std::string_view::npos ? std::string() : std::string(text.substr(at + 1));
}

std::string StringExtensions::ToStringLookup(int value) {
    if (value >= 0 && value < kCachedNumbers) return NumberCache()[value];
    return std::to_string(value);
}

std::string StringExtensions::FillFormat(std::string format, std::initializer_list<std::string_view> args) {
    int index = 0;
    for (std::string_view arg : args) {
        const std::string slot = "{" + std::to_string(index++) + "}";
        // Searching resumes after the inserted text, so an argument that itself contains its own
        // slot, such as "{0}", cannot loop forever.
        for (std::size_t at = format.find(slot); at != std::string::npos;
             at = format.find(slot, at + arg.size()))
            format.replace(at, slot.size(), arg);
    }
    return format;
}
