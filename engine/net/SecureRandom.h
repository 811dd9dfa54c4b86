#pragma once

#include <string>

namespace engine::net {

// Secrets from the operating system's cryptographic source (OpenSSL), never
// from the game's seeded random source.
class SecureRandom {
  public:
    // `bytes` random bytes as lower-case hex; throws std::runtime_error when
    // the source fails.
    static std::string Hex(int bytes);
};

}  // namespace engine::net
