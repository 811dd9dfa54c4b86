/*
 * Maps booleans and 64-bit integers onto protected 32-bit integer entries. A long is cut into two
 * halves, each under its own suffixed key, and joined again on reading, so SetLong and GetLong
 * have to agree on both the suffixes and the split.
 */
#include "game/data/PrefsExtensions.h"

#include <string_view>

#include "engine/storage/PrefsTransaction.h"
#include "game/data/ProtectedPrefs.h"

void PrefsExtensions::SetBool(const std::string& name, bool booleanValue, bool isPush) {
    ProtectedPrefs::SetInt(name, booleanValue ? 1 : 0, isPush);
}

bool PrefsExtensions::GetBool(const std::string& name, bool defaultValue) {
    return ProtectedPrefs::GetInt(name, defaultValue ? 1 : 0) == 1;
}

void PrefsExtensions::SplitLong(std::int64_t input, int& lowBits, int& highBits) {
    auto bits = static_cast<std::uint64_t>(input);
    // Going through unsigned types keeps the bit pattern: -5 splits into low -5 and high -1, and
    // 4294967297 into 1 and 1.
    lowBits = static_cast<int>(static_cast<std::uint32_t>(bits));
    highBits = static_cast<int>(static_cast<std::uint32_t>(bits >> 32));
}

namespace {

// "<key>_lowBits" and "<key>_highBits", built in buffers kept for every call
// (main thread only, as the store is).
const std::string& Half(std::string& buffer, const std::string& key, std::string_view suffix) {
    // The result refers to the buffer itself, so it holds only until that buffer's next use.
    buffer.assign(key).append(suffix);
    return buffer;
}
std::string gLowKey, gHighKey;

}  // namespace

void PrefsExtensions::SetLong(const std::string& key, std::int64_t value, bool isPush) {
    int low = 0;
    int high = 0;
    SplitLong(value, low, high);
    // Both halves or neither: a torn pair would read as a wrong amount.
    engine::PrefsTransaction tx;
    ProtectedPrefs::SetInt(Half(gLowKey, key, "_lowBits"), low, isPush);
    ProtectedPrefs::SetInt(Half(gHighKey, key, "_highBits"), high, isPush);
    tx.Commit();
}

std::int64_t PrefsExtensions::GetLong(const std::string& key, std::int64_t defaultValue) {
    int defaultLow = 0;
    int defaultHigh = 0;
    SplitLong(defaultValue, defaultLow, defaultHigh);
    int low = ProtectedPrefs::GetInt(Half(gLowKey, key, "_lowBits"), defaultLow);
    int high = ProtectedPrefs::GetInt(Half(gHighKey, key, "_highBits"), defaultHigh);
    // Without the unsigned cast a negative low half would be sign-extended over the high one: high
    // 0 with low -5 must give 4294967291, not -5.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32) |
                                     static_cast<std::uint32_t>(low));
}
