#pragma once

// Needs the SDL backend (built when SDL2 is found).
#if MS_HAS_SDL
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/RgbImage.h"
#include "engine/sdl/OffscreenBackend.h"
#include "support/HeadlessApp.h"

namespace testing_support {

// A second of play, then the frame drawn offscreen; kept as
// NAME_TAG.png in MS_SCREENSHOT_DIR when that is set.
inline std::optional<engine::RgbImage> OffscreenShot(HeadlessApp& app, const std::string& name,
                                                     const std::string& tag) {
    app.StepSeconds(1.0);
    engine::sdl::OffscreenBackend backend;
    EXPECT_TRUE(backend.ok());
    std::optional<engine::RgbImage> frame = backend.CaptureFrame();
    if (const char* dir = std::getenv("MS_SCREENSHOT_DIR"); frame && dir)
        engine::sdl::OffscreenBackend::SavePng(*frame,
                                               std::filesystem::path(dir) / (name + "_" + tag + ".png"));
    return frame;
}

// Pixels within 24 of the colour (0xRRGGBBAA) in [x0, x1) x [y0, y1).
inline int NearColour(const engine::RgbImage& f, std::uint32_t rgba, int x0, int y0, int x1, int y1) {
    const int r = rgba >> 24, g = (rgba >> 16) & 0xFF, b = (rgba >> 8) & 0xFF;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = f.at(x, y);
            if (std::abs(p[0] - r) < 24 && std::abs(p[1] - g) < 24 && std::abs(p[2] - b) < 24) ++n;
        }
    return n;
}

}  // namespace testing_support
#endif
