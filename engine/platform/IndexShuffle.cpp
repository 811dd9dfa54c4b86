#include "engine/platform/IndexShuffle.h"

#include <mutex>

#include "engine/platform/Random.h"

namespace engine {

namespace {

// r % k by the reciprocal m = floor((2^64 - 1) / k): the quotient estimate
// is low by at most one, so one correction gives the exact remainder.
std::uint64_t Remainder(std::uint64_t r, std::uint64_t k, std::uint64_t m) {
    const auto q = static_cast<std::uint64_t>((static_cast<unsigned __int128>(r) * m) >> 64);
    std::uint64_t rem = r - q * k;
    if (rem >= k) rem -= k;
    return rem;
}

}  // namespace

const std::vector<std::uint32_t>& IndexShuffle::Shuffle(std::size_t n) {
    if (reciprocal_.size() < n + 1) {
        const std::size_t from = reciprocal_.size();
        reciprocal_.resize(n + 1);
        for (std::size_t k = from < 2 ? 2 : from; k <= n; ++k) reciprocal_[k] = ~std::uint64_t{0} / k;
    }
    order_.resize(n);
    for (std::size_t i = 0; i < n; ++i) order_[i] = static_cast<std::uint32_t>(i);
    if (n < 2) return order_;
    std::lock_guard lock(Random::Mutex());
    RandomSource& source = Random::Source();
    // One draw per size from n down to 2, unless one is drawn again: taken
    // in a batch, the rare extra ones after it, in the same order.
    draws_.resize(n - 1);
    source.Fill(draws_.data(), draws_.size());
    std::size_t next = 0;
    const auto draw = [&] { return next < draws_.size() ? draws_[next++] : source.Next(); };
    for (std::size_t k = n; k >= 2; --k) {
        // RandomSource::Below(k): a draw below (2^64 - k) % k is drawn again;
        // that bound lies below k, so larger draws skip it.
        std::uint64_t r = draw();
        while (r < k && r < (0 - static_cast<std::uint64_t>(k)) % k) r = draw();
        const std::size_t j = Remainder(r, k, reciprocal_[k]);
        if (j != k - 1) std::swap(order_[k - 1], order_[j]);
    }
    return order_;
}

}  // namespace engine
