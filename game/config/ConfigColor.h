#pragma once

// An authored RGBA colour, each channel 0..1. Written in tables as
// [r, g, b], [r, g, b, a] or "#RRGGBB" / "#RRGGBBAA".
struct ConfigColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr ConfigColor White() { return {}; }
    friend bool operator==(const ConfigColor&, const ConfigColor&) = default;
};
