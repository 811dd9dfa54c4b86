#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace engine {

// A seedable stream of random numbers. The distributions are our own over
// mt19937_64, so a seed gives the same results with every standard library.
// Not thread-safe; engine::Random wraps a shared one behind a lock.
class RandomSource {
  public:
    static constexpr std::uint64_t kDefaultSeed = 5489u;

    explicit RandomSource(std::uint64_t seed = kDefaultSeed);

    void Seed(std::uint64_t seed);
    // Seeds from the operating system's entropy source.
    void SeedFromEntropy();

    // Raw 64 random bits.
    std::uint64_t Next();
    // The next count raw draws into out, in order (as count calls of Next).
    void Fill(std::uint64_t* out, std::size_t count);
    // Uniform int in [a, b); b <= a gives a.
    int Range(int a, int b);
    // Uniform float in [a, b], both ends included (a > b works the same way round).
    float Range(float a, float b);
    // Uniform float in [0, 1], both ends included.
    float Value();
    // Uniform index in [0, n); n == 0 gives 0.
    std::size_t Index(std::size_t n);
    // Uniform 64-bit value in [0, n) without modulo bias; n == 0 gives 0.
    std::uint64_t Below(std::uint64_t n);

    // In-place shuffle: for n from the size down to 2, swap element n-1 with
    // the element at a uniform index in [0, n).
    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t n = items.size(); n >= 2; --n) {
            std::size_t j = Index(n);
            if (j != n - 1) std::swap(items[n - 1], items[j]);
        }
    }

  private:
    std::mt19937_64 engine_;
};

}  // namespace engine
