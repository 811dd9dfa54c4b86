#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The indices 0..n-1 shuffled by the shared random source exactly as
// Random::Shuffle shuffles a list of n entries: the same draws, the same
// order. For a caller that shuffles lists of about the same size again and
// again: it keeps its room and, per size, a reciprocal that turns each draw's
// division into multiplications. Not thread-safe itself (the source is).
class IndexShuffle {
  public:
    // The shuffled indices, valid until the next call.
    const std::vector<std::uint32_t>& Shuffle(std::size_t n);

  private:
    std::vector<std::uint32_t> order_;
    std::vector<std::uint64_t> draws_;
    std::vector<std::uint64_t> reciprocal_;  // [k] = floor((2^64 - 1) / k), from k = 2
};

}  // namespace engine
