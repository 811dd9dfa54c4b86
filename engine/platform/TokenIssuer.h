#pragma once

#include <string>
#include <vector>

namespace engine {

// Signs the tokens a platform stand-in hands out ("<claims>.<hex HMAC-SHA256>"),
// under a key made for this run, so a backend that was given the key can
// tell a token this stand-in issued from a forged one. The key is handed
// over only through KeyHex (never logged). Thread-safe after construction.
class TokenIssuer {
  public:
    explicit TokenIssuer(std::string name);

    const std::string& Name() const { return name_; }
    // A token carrying claims (text without '.' in its last part).
    std::string Issue(const std::string& claims) const;
    // The claims of a token this issuer signed; empty when it did not.
    std::string Verify(const std::string& token) const;
    // The hex signature of a message (the Game Center identity signature).
    std::string Sign(const std::string& message) const;
    // The key as hex, for handing to a test backend.
    std::string KeyHex() const;

  private:
    std::string name_;
    std::vector<unsigned char> key_;
};

}  // namespace engine
