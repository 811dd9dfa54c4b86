#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The phone's in-app purchase service, as a local stand-in. A purchase ends
// on a later frame (as the store's own dialog would): cancelled, failed,
// pending (paid later, for example at a shop counter) or bought. A bought
// order is delivered to the delivery listener as a receipt signed with a key
// made for this run; the store keeps delivering it (at every listener set,
// so after a restart too) until the game acknowledges it, and may deliver
// one twice, so the game must grant an order id only once. Open orders are
// kept in the data folder ("store-orders.json": ids and products, no keys).
// Tests can choose how the next purchases end, complete pending orders and
// deliver the last order again. Main thread only.
class StoreService {
  public:
    struct Receipt {
        std::string productId;
        std::string orderId;
        std::string payload;    // what the game asked to be carried with the order
        std::string signature;  // hex HMAC-SHA256 of product, order and payload under the run's key
    };
    enum class Outcome { Purchased, Cancelled, Failed, Pending };
    using Delivered = std::function<void(const Receipt&)>;
    // "purchased", "pending", "cancelled" or "failed".
    using Ended = std::function<void(const std::string& how)>;

    static StoreService& Instance();

    // Buys one unit of the product; `ended` runs once, on a later frame,
    // after the delivery of a bought order.
    void Purchase(const std::string& productId, const std::string& payload, Ended ended);
    // Receives every delivered order; orders not yet acknowledged are
    // delivered again on the next frame.
    void SetDeliveryListener(Delivered listener);
    // The receipt was signed by this service as it reads.
    bool Verify(const Receipt& receipt) const;
    // The game granted the order: the store forgets it.
    void Acknowledge(const std::string& orderId);
    // Orders paid or not yet paid that the game has not acknowledged.
    std::size_t OpenOrders() const;

    // How the next purchase ends (Purchased once it has ended), for tests.
    void SetNextOutcome(Outcome outcome) { Load(), next_ = outcome; }
    // Every pending order is paid and delivered on the next frame (tests).
    void CompletePending();
    // The last delivered order delivered again on the next frame (tests).
    void RedeliverLast();
    // Forgets this run's state as a quit would (a new key, no listener,
    // orders read back from the data folder), for tests of a restart; the
    // last delivered order stays known to RedeliverLast (signed anew).
    void Restart();
    // A receipt signed as the service would sign one, left out of the orders (tests).
    Receipt IssueReceipt(const std::string& productId, const std::string& payload = "");

  private:
    struct Order {
        std::string orderId;
        std::string productId;
        std::string payload;
        bool paid = false;
    };

    StoreService();
    std::string Sign(const std::string& productId, const std::string& orderId,
                     const std::string& payload) const;
    Receipt ReceiptOf(const Order& order) const;
    void NewKey();
    // Reads the orders of the current data folder once (again after it changed).
    void Load();
    void Store() const;
    void Deliver(const Order& order);

    std::vector<unsigned char> key_;
    std::vector<Order> orders_;  // not yet acknowledged
    std::optional<Order> last_;  // the last delivered, kept over Restart for RedeliverLast
    Delivered listener_;
    std::filesystem::path file_;  // the orders file read; empty before the first read
    std::uint64_t serial_ = 0;
    Outcome next_ = Outcome::Purchased;
};

}  // namespace engine
