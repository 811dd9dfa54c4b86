/*
 * Puts one lazily created RandomSource behind a mutex, which each draw holds for its whole length
 * so that threads cannot interleave inside the generator.
 */
#include "engine/platform/Random.h"

namespace engine {

RandomSource& Random::Source() {
    static RandomSource source = [] {
        RandomSource s;
        s.SeedFromEntropy();
        return s;
    }();
    return source;
}

// Not recursive: a caller that holds it must draw from Source() directly, as Range, Value and the
// others would lock again.
std::mutex& Random::Mutex() {
    static std::mutex m;
    return m;
}

void Random::Seed(std::uint64_t seed) {
    std::lock_guard lock(Mutex());
    Source().Seed(seed);
}

int Random::Range(int a, int b) {
    std::lock_guard lock(Mutex());
    return Source().Range(a, b);
}

float Random::Range(float a, float b) {
    std::lock_guard lock(Mutex());
    return Source().Range(a, b);
}

float Random::Value() {
    std::lock_guard lock(Mutex());
    return Source().Value();
}

std::size_t Random::Index(std::size_t n) {
    std::lock_guard lock(Mutex());
    return Source().Index(n);
}

}  // namespace engine
