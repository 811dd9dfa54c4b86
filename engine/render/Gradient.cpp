/*
 * Blends two independent key lists, one for colour and one for alpha, into a single colour.
 * SetKeys clamps and sorts both lists once, which lets Evaluate walk them in order without
 * checking. Sample does that walk for either list, and Evaluate joins the two results.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

void Gradient::SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
    for (auto& k : colorKeys) k.time = Mathf::Clamp01(k.time);
    for (auto& k : alphaKeys) k.time = Mathf::Clamp01(k.time);
    // Stable, so keys sharing a time keep the caller's order. Two keys at 0.5 make a hard step: t
    // = 0.5 reads the first, anything just above blends from the second.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

namespace {
template <typename Key, typename Get, typename Mix>
auto Sample(const std::vector<Key>& keys, float t, Get get, Mix mix, decltype(get(keys[0])) none) {
    if (keys.empty()) return none;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            float span = b.time - a.time;
            // Keys at 0.2 and 0.6 with t = 0.3 give f = 0.25.
            float f = span <= 0.0f ? 1.0f : (t - a.time) / span;
            return mix(get(a), get(b), f);
        }
    }
    return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float t) const {
    t = Mathf::Clamp01(t);
    Color c = Sample(
        colorKeys_, t, [](const ColorKey& k) { return k.color; },
        [](Color a, Color b, float f) { return Color::Lerp(a, b, f); }, Color::white());
    float alpha = Sample(
        alphaKeys_, t, [](const AlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return Mathf::Lerp(a, b, f); }, 1.0f);
    return c.WithAlpha(alpha);
}

Gradient Gradient::TwoColors(Color a, Color b) {
    Gradient g;
    // Alpha needs its own keys because Evaluate replaces whatever alpha the colour keys carry.
    g.SetKeys({{a, 0.0f}, {b, 1.0f}}, {{a.a, 0.0f}, {b.a, 1.0f}});
    return g;
}

}  // namespace engine
