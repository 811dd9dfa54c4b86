#include "engine/platform/RandomSource.h"

#include <algorithm>

namespace engine {

RandomSource::RandomSource(std::uint64_t seed) : engine_(seed) {}

void RandomSource::Seed(std::uint64_t seed) {
    engine_.seed(seed);
}

void RandomSource::SeedFromEntropy() {
    std::random_device rd;
    std::uint64_t seed = (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
    engine_.seed(seed);
}

std::uint64_t RandomSource::Next() {
    return engine_();
}

void RandomSource::Fill(std::uint64_t* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) out[i] = engine_();
}

std::uint64_t RandomSource::Below(std::uint64_t n) {
    if (n == 0) return 0;
    // Reject the low values that would make some results more likely. The
    // bound lies below n, so a draw of n or more needs no division to pass.
    for (;;) {
        const std::uint64_t r = engine_();
        if (r >= n || r >= (0 - n) % n) return r % n;
    }
}

std::size_t RandomSource::Index(std::size_t n) {
    return static_cast<std::size_t>(Below(n));
}

int RandomSource::Range(int a, int b) {
    if (b <= a) return a;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>(Below(span)));
}

float RandomSource::Value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 reaches 1 exactly.
    constexpr std::uint64_t kMax = (1u << 24) - 1;
    return static_cast<float>(engine_() >> 40) / static_cast<float>(kMax);
}

float RandomSource::Range(float a, float b) {
    const double t = Value();
    const double v = a + (static_cast<double>(b) - a) * t;
    const float lo = std::min(a, b), hi = std::max(a, b);
    return std::clamp(static_cast<float>(v), lo, hi);
}

}  // namespace engine
