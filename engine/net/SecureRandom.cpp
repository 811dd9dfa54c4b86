/*
 * Draws random bytes from OpenSSL and spells them as hex, two characters per byte; a count of zero
 * or less gives an empty string.
 */
#include "engine/net/SecureRandom.h"

#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace engine::net {

std::string SecureRandom::Hex(int bytes) {
    if (bytes <= 0) return {};
    std::vector<unsigned char> raw(static_cast<std::size_t>(bytes));
    if (RAND_bytes(raw.data(), bytes) != 1) throw std::runtime_error("no secure random bytes available");
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(raw.size() * 2);
    for (unsigned char b : raw) {
        // High half first, so 0x3A becomes 3a.
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

}  // namespace engine::net
