/*
 * Converts colours between hex text, packed 32-bit values and float channels, and blends and
 * compares them. TryParseHtml gathers its digits into the same 0xRRGGBBAA layout that ToRGBA
 * writes.
 */
#include "engine/math/Color.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "engine/math/Mathf.h"

namespace engine {

bool Color::TryParseHtml(const char* text, Color* out) {
    if (!text || !out) return false;
    if (*text == '#') ++text;
    std::size_t n = std::strlen(text);
    if (n != 6 && n != 8) return false;
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < n; ++i) {
        char c = text[i];
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        v = (v << 4) | static_cast<std::uint32_t>(d);
    }
    // Six digits carry no alpha, so the value moves up one byte and gets full alpha: FF8000
    // becomes 0xFF8000FF.
    if (n == 6) v = (v << 8) | 0xFFu;
    *out = FromRGBA(v);
    return true;
}

std::uint32_t Color::ToRGBA() const {
    // Clamping first keeps each channel inside its own byte, so the shifted parts cannot overlap;
    // 0.5 gives 127.5, which rounds to 128.
    auto byte = [](float c) { return static_cast<std::uint32_t>(std::lround(Mathf::Clamp01(c) * 255.0f)); };
    return (byte(r) << 24) | (byte(g) << 16) | (byte(b) << 8) | byte(a);
}

Color Color::Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

bool Color::operator==(Color o) const {
    return std::fabs(r - o.r) < 1e-5f && std::fabs(g - o.g) < 1e-5f && std::fabs(b - o.b) < 1e-5f &&
           std::fabs(a - o.a) < 1e-5f;
}

}  // namespace engine
