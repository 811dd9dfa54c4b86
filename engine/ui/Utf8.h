#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 helpers shared by the text widgets and the text renderer.
namespace engine::ui::utf8 {

// The text with invalid or overlong sequences removed; *dropped counts the bytes removed.
std::string Sanitize(std::string_view text, int* dropped = nullptr);
// Code points of valid UTF-8.
int Count(std::string_view text);
// Byte length of the first n code points.
std::size_t PrefixBytes(std::string_view text, int n);
// Calls fn(codePoint, bytes) for each code point of valid UTF-8.
template <typename F>
void ForEach(std::string_view text, F&& fn);
// Byte length of the sequence a lead byte starts (1 for anything else).
inline std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

template <typename F>
void ForEach(std::string_view text, F&& fn) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t n = SequenceLength(lead);
        if (i + n > text.size()) n = text.size() - i;
        char32_t cp = n == 1 ? lead : (lead & (0x7F >> n));
        for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        fn(cp, text.substr(i, n));
        i += n;
    }
}

}  // namespace engine::ui::utf8
