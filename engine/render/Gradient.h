#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A colour ramp over 0..1 from colour keys and alpha keys, blended linearly
// between keys and held flat before the first and after the last. No keys
// reads as opaque white.
class Gradient {
  public:
    struct ColorKey {
        Color color;
        float time = 0.0f;
    };
    struct AlphaKey {
        float alpha = 1.0f;
        float time = 0.0f;
    };

    Gradient() = default;
    // Keys are sorted by time; times are clamped to 0..1.
    void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
    const std::vector<ColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<AlphaKey>& alphaKeys() const { return alphaKeys_; }

    // The colour at t (clamped to 0..1).
    Color Evaluate(float t) const;

    // Two keys: from a at 0 to b at 1, colour and alpha.
    static Gradient TwoColors(Color a, Color b);

  private:
    std::vector<ColorKey> colorKeys_;
    std::vector<AlphaKey> alphaKeys_;
};

}  // namespace engine
