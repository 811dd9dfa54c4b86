#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A 24-bit RGB picture, rows from the top, 3 bytes per pixel, no padding.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    // The pixel at x, y (0, 0 top-left); no bounds check.
    const std::uint8_t* at(int x, int y) const {
        return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 3;
    }
};

}  // namespace engine
