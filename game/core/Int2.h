#pragma once

// A pair of 32-bit integers, (0, 0) by default.
struct Int2 {
    int x = 0;
    int y = 0;
    Int2() = default;
    Int2(int x, int y) : x(x), y(y) {}
    friend bool operator==(const Int2&, const Int2&) = default;
};
