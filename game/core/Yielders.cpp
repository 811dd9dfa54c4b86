#include "game/core/Yielders.h"

#include <cmath>
#include <map>

namespace {

// Keyed by hundredths, so 0.499 and 0.504 meet at 50.
std::map<long, engine::detail::WaitAwaiter>& Cache() {
    static std::map<long, engine::detail::WaitAwaiter> cache;
    return cache;
}

}  // namespace

engine::detail::WaitAwaiter Yielders::Get(float seconds) {
    // nearbyint rounds half to even under the default rounding mode.
    long key = static_cast<long>(std::nearbyint(static_cast<double>(seconds) * 100.0));
    auto& cache = Cache();
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, engine::Wait(static_cast<double>(key) / 100.0)).first;
    return it->second;
}

engine::detail::WaitAwaiter Yielders::EndOffFrame() {
    static const engine::detail::WaitAwaiter endOfFrame = engine::EndOfFrame();
    return endOfFrame;
}

std::size_t Yielders::CachedCount() {
    return Cache().size();
}
