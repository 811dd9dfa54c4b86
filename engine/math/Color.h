#pragma once

#include <cstdint>

namespace engine {

// An RGBA colour with 0..1 float channels.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    // From 0..255 channels.
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // From 0xRRGGBBAA.
    static constexpr Color FromRGBA(std::uint32_t rgba) {
        return FromBytes(static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                         static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba));
    }
    // "#RRGGBB" or "#RRGGBBAA" (the '#' optional); false and *out untouched on bad text.
    static bool TryParseHtml(const char* text, Color* out);
    // 0xRRGGBBAA, channels clamped and rounded.
    std::uint32_t ToRGBA() const;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // t clamped to 0..1, every channel including alpha.
    static Color Lerp(Color a, Color b, float t);
    // Same colour with another alpha.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Equal within 1e-5 per channel.
    bool operator==(Color o) const;
    bool operator!=(Color o) const { return !(*this == o); }
};

}  // namespace engine
