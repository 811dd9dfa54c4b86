/*
 * Turns linear progress into eased progress by closed-form formulas, and converts eases to and
 * from their names. Evaluate clamps its input first, so the formulas and the bounce and elastic
 * helpers can count on t in 0..1. The In-Out eases other than InOutSine join two half-size pieces
 * at t = 0.5, where both pieces give 0.5. Name and TryParse share one table indexed by the enum
 * value, and nothing here keeps state between calls.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas of equal steepness, each moved to its own centre and floor. n equals d * d, which
// makes neighbours meet at 1: at t = 1/d the first gives 7.5625 / 7.5625 = 1, and the second,
// 0.5/d left of its centre, gives 0.25 + 0.75 = 1. Changing one constant alone makes the curve
// jump.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic with amplitude a (>= 1) and period p.
float InElastic(float t, float a, float p) {
    // The decay factor is still 2^-10 here, so the formula alone could miss 0.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Phase shift that makes the sine equal -1/a at t = 1, so the result lands on 1. asin needs
    // 1/a to be at most 1, hence a >= 1; with a = 1 and p = 0.3, s is a quarter period, 0.075.
    const float s = p / kTwoPi * std::asin(1.0f / a);
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
}

// The wave starts at full size and fades: at t = 0 the sine is -1/a, so a * (-1/a) + 1 = 0.
float OutElastic(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float s = p / kTwoPi * std::asin(1.0f / a);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

// Name indexes this with the enum value and TryParse casts the index back, so the order must match
// Ease exactly.
constexpr std::array<std::string_view, static_cast<int>(Ease::Custom) + 1> kNames = {
    "Unset",     "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",
    "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart",
    "InQuint",   "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",
    "OutCirc",   "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",
    "InOutBack", "InBounce",  "OutBounce",  "InOutBounce", "Custom",
};
}  // namespace

float Easing::Evaluate(Ease e, float t, float overshoot, float period) {
    if (!(t > 0.0f)) t = 0.0f;  // NaN too
    if (t > 1.0f) t = 1.0f;
    const float s = overshoot;
    switch (e) {
        case Ease::Unset:
        case Ease::Custom:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            // The second half is the first one mirrored: t = 0.75 gives 1 - 0.5^2 * 0.5 = 0.875,
            // and t = 0.25 gives 0.125. The higher powers below work alike.
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) * 0.5f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) * 0.5f;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1.0f - std::pow(1.0f - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) * 0.5f;
        case Ease::InExpo:
            // Without the guard, t = 0 would give 2^-10, about 0.001, and the ease would start
            // with a small step.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                            : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) * 0.5f;
        case Ease::InElastic:
            // Elastic takes overshoot as its amplitude. A period of 0 or less falls back to 0.3,
            // which also keeps the helper from dividing by zero.
            return InElastic(t, std::max(overshoot, 1.0f), period > 0.0f ? period : 0.3f);
        case Ease::OutElastic:
            return OutElastic(t, std::max(overshoot, 1.0f), period > 0.0f ? period : 0.3f);
        case Ease::InOutElastic: {
            const float a = std::max(overshoot, 1.0f);
            // The combined form has its own fallback period, 0.45 rather than 0.3.
            const float p = period > 0.0f ? period : 0.45f;
            return t < 0.5f ? 0.5f * InElastic(t * 2.0f, a, p)
                            : 0.5f + 0.5f * OutElastic(t * 2.0f - 1.0f, a, p);
        }
        case Ease::InBack:
            // Negative while t < s / (s + 1), so the default overshoot pulls back below 0 until t
            // is about 0.63.
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // s2 cancels out where the halves meet: u is 1 on the left and -1 on the right, and
            // both give 0.5.
            const float s2 = s * 1.525f;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return 0.5f * (u * u * ((s2 + 1.0f) * u - s2));
            }
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((s2 + 1.0f) * u + s2) + 2.0f);
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
    }
    // Reached only by a value that has no case above; it reads as linear.
    return t;
}

std::string_view Easing::Name(Ease e) {
    const int i = static_cast<int>(e);
    if (i < 0 || i >= static_cast<int>(kNames.size())) return "Unset";
    return kNames[static_cast<std::size_t>(i)];
}

// On false, *out is left untouched; out may be null when only the check is wanted.
bool Easing::TryParse(std::string_view name, Ease* out) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        std::string_view n = kNames[i];
        if (n.size() != name.size()) continue;
        bool same = true;
        // The equal sizes checked above let one index serve both names. The unsigned char casts
        // matter because tolower is undefined for negative char values.
        for (std::size_t k = 0; k < n.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(n[k])) ==
                   std::tolower(static_cast<unsigned char>(name[k]));
        if (same) {
            if (out) *out = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

}  // namespace engine
