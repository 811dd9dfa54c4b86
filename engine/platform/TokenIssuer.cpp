/*
 * Makes a random 32-byte key per issuer and signs text with HMAC-SHA256 under it. Issue appends
 * the signature to the claims, and Verify splits a token, signs its claims again and compares.
 */
#include "engine/platform/TokenIssuer.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <random>
#include <utility>

namespace engine {

namespace {

std::string Hex(const unsigned char* data, std::size_t size) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // High half of the byte first, so 0xAF becomes "af".
        out.push_back(kHex[data[i] >> 4]);
        out.push_back(kHex[data[i] & 15]);
    }
    return out;
}

}  // namespace

TokenIssuer::TokenIssuer(std::string name) : name_(std::move(name)), key_(32) {
    if (RAND_bytes(key_.data(), static_cast<int>(key_.size())) != 1) {
        std::random_device device;
        for (unsigned char& b : key_) b = static_cast<unsigned char>(device());
    }
}

std::string TokenIssuer::Sign(const std::string& message) const {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac, &length);
    // SHA-256 yields 32 bytes, so a signature is 64 hex characters.
    return Hex(mac, length);
}

std::string TokenIssuer::Issue(const std::string& claims) const {
    return claims + "." + Sign(claims);
}

std::string TokenIssuer::Verify(const std::string& token) const {
    // The last dot is the separator, because hex has none: claims "a.b" survive in "a.b.<hex>".
    const std::size_t dot = token.rfind('.');
    if (dot == std::string::npos) return {};
    const std::string claims = token.substr(0, dot);
    const std::string given = token.substr(dot + 1);
    const std::string expected = Sign(claims);
    // Sizes are compared first because CRYPTO_memcmp reads the same count from both buffers; its
    // running time does not depend on where they differ.
    if (given.size() != expected.size() || CRYPTO_memcmp(given.data(), expected.data(), given.size()) != 0)
        return {};
    return claims;
}

std::string TokenIssuer::KeyHex() const {
    return Hex(key_.data(), key_.size());
}

}  // namespace engine
