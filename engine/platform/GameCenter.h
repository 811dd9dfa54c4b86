#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/platform/ServiceMode.h"
#include "engine/platform/TokenIssuer.h"

namespace engine {

// The platform's game-centre sign-in as a local stand-in: the local player
// is authenticated later on the main thread, and an identity signature over
// player id, bundle id, timestamp and salt (signed by Issuer()) lets a
// backend check the player id it is sent. Main thread only.
class GameCenter {
  public:
    struct Identity {
        std::string Signature;  // hex
        std::string Salt;
        std::int64_t Timestamp = 0;
    };

    static bool IsAuthenticated();
    static const std::string& PlayerId();
    static const std::string& Alias();
    static void Authenticate(std::function<void(bool success, const std::string& error)> done);
    // The signature of the authenticated player for bundleId (empty when not authenticated).
    static Identity GenerateIdentity(const std::string& bundleId);
    // The message the signature covers.
    static std::string SignedMessage(const std::string& playerId, const std::string& bundleId,
                                     std::int64_t timestamp, const std::string& salt);
    static const TokenIssuer& Issuer();

    // Tests: the player an authentication brings, the next answer's mode.
    static void SetPlayer(const std::string& playerId, const std::string& alias);
    static void SetNextMode(ServiceMode mode);
    static void ReleaseLate();
    static void Reset();
};

}  // namespace engine
