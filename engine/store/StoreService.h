#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {

// The phone's in-app purchase service, as a local stand-in. A purchase of a
// store product completes on the next frame (as the store's own dialog
// would, asynchronously); its receipt is signed with a key made for this run
// and verified before the verified callback runs, so a receipt that was not
// issued here, was altered or was already used never reaches it. Tests can
// make the next purchases fail or be cancelled. Main thread only.
class StoreService {
  public:
    struct Receipt {
        std::string productId;
        std::string orderId;
        std::string signature;  // hex HMAC-SHA256 of product and order under the run's key
    };
    enum class Outcome { Purchased, Cancelled, Failed };
    using Verified = std::function<void(const Receipt&)>;
    using Refused = std::function<void(const std::string& reason)>;

    static StoreService& Instance();

    // Buys one unit of the product; exactly one of the callbacks runs, on
    // the next frame.
    void Purchase(const std::string& productId, Verified onVerified, Refused onRefused);
    // The receipt was issued by this service for its product and not used
    // yet; a true answer uses it up.
    bool VerifyAndConsume(const Receipt& receipt);
    // How the next purchase ends (Purchased once it has ended), for tests.
    void SetNextOutcome(Outcome outcome) { next_ = outcome; }
    // A receipt signed as the service would sign it, left unused (tests).
    Receipt IssueReceipt(const std::string& productId);

  private:
    StoreService();
    std::string Sign(const std::string& productId, const std::string& orderId) const;

    std::vector<unsigned char> key_;
    std::set<std::string> open_;  // issued, not yet used
    std::uint64_t orders_ = 0;
    Outcome next_ = Outcome::Purchased;
};

}  // namespace engine
