#pragma once

// Screenshots and images read back for pixel checks (SDL backend tests).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/math/Color.h"

namespace testing_support {

// A PNG read back from disk, RGB by pixel (0, 0 top-left).
struct Png {
    SDL_Surface* s = nullptr;
    explicit Png(const std::filesystem::path& file) {
        if (SDL_Surface* raw = IMG_Load(file.string().c_str())) {
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Png() {
        if (s) SDL_FreeSurface(s);
    }
    engine::Color At(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 3;
        return engine::Color::FromBytes(p[0], p[1], p[2]);
    }
    // Pixels of [x0, x1) x [y0, y1) farther than a small margin from colour c.
    int CountUnlike(int x0, int y0, int x1, int y1, engine::Color c) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                engine::Color p = At(x, y);
                if (std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) > 0.25f) ++n;
            }
        return n;
    }
};

inline void ExpectColor(engine::Color got, engine::Color want, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, 0.04f) << what;
    EXPECT_NEAR(got.g, want.g, 0.04f) << what;
    EXPECT_NEAR(got.b, want.b, 0.04f) << what;
}

}  // namespace testing_support
