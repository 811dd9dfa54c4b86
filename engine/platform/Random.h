#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/platform/RandomSource.h"

namespace engine {

// The process-wide random source (seeded from entropy at start; tests call
// Seed for repeatable runs). Safe to call from any thread.
class Random {
  public:
    static void Seed(std::uint64_t seed);
    // Uniform int in [a, b); b <= a gives a.
    static int Range(int a, int b);
    // Uniform float in [a, b], both ends included.
    static float Range(float a, float b);
    // Uniform float in [0, 1], both ends included.
    static float Value();
    // Uniform index in [0, n); n == 0 gives 0.
    static std::size_t Index(std::size_t n);

    template <typename T>
    static void Shuffle(std::vector<T>& items) {
        std::lock_guard lock(Mutex());
        Source().Shuffle(items);
    }

    // The shared source itself, for callers that hold Mutex() themselves.
    static RandomSource& Source();
    static std::mutex& Mutex();
};

}  // namespace engine
