/*
 * Keeps open orders in memory, mirrors them to a JSON file in the data folder and signs a receipt
 * whenever one is handed out. Load comes before any change to the orders and rereads the file only
 * when the data folder is not the one last read. Results travel through Application::Post, so the
 * listener and the ended callback run inside a frame, not inside the call that asked. A new order
 * is written before it is delivered and stays until Acknowledge, so a quit in between leads to a
 * second delivery instead of a lost one.
 */
#include "engine/store/StoreService.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "engine/platform/FileAccess.h"
#include "engine/platform/Log.h"
#include "engine/time/Application.h"

namespace engine {

namespace {
constexpr const char* kOrdersFile = "store-orders.json";
}

StoreService& StoreService::Instance() {
    static StoreService service;
    return service;
}

StoreService::StoreService() {
    NewKey();
}

void StoreService::NewKey() {
    // The key lives only in this run's memory: a receipt is never valid
    // beyond the run that signed it (a restart signs its deliveries anew).
    key_.assign(32, 0);
    // RAND_bytes reports success with 1; on anything else the key is filled byte by byte from
    // random_device, so it does not stay all zeros.
    if (RAND_bytes(key_.data(), static_cast<int>(key_.size())) != 1) {
        std::random_device device;
        for (unsigned char& b : key_) b = static_cast<unsigned char>(device());
    }
}

std::string StoreService::Sign(const std::string& productId, const std::string& orderId,
                               const std::string& payload) const {
    // The order of the fields and the newlines between them are part of what is signed. Verify
    // rebuilds the same message through this method, so both sides change together.
    const std::string message = productId + '\n' + orderId + '\n' + payload;
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac, &length);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    // Two hex digits per byte, high half first: 0xA7 becomes "a7". SHA-256 gives 32 bytes, so a
    // signature has 64 characters.
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(kHex[mac[i] >> 4]);
        out.push_back(kHex[mac[i] & 15]);
    }
    return out;
}

StoreService::Receipt StoreService::ReceiptOf(const Order& order) const {
    return {order.productId, order.orderId, order.payload,
            Sign(order.productId, order.orderId, order.payload)};
}

StoreService::Receipt StoreService::IssueReceipt(const std::string& productId, const std::string& payload) {
    Load();
    Order o{"LOCAL.TEST." + std::to_string(++serial_), productId, payload, true};
    return ReceiptOf(o);
}

bool StoreService::Verify(const Receipt& receipt) const {
    const std::string expected = Sign(receipt.productId, receipt.orderId, receipt.payload);
    // The sizes are compared first because CRYPTO_memcmp reads expected.size() bytes from both
    // sides. It takes the same time wherever the first difference lies.
    if (receipt.signature.size() != expected.size() ||
        CRYPTO_memcmp(receipt.signature.data(), expected.data(), expected.size()) != 0) {
        LogWarning("[Store] receipt " + receipt.orderId + " refused: bad signature");
        return false;
    }
    return true;
}

void StoreService::Load() {
    const std::filesystem::path file = Application::DataDir() / kOrdersFile;
    // With the folder unchanged, memory is the authority and the file is not read again. Restart
    // empties file_ to get past this test.
    if (file == file_) return;
    // Another data folder is another device's store: nothing of this one carries over.
    file_ = file;
    orders_.clear();
    last_.reset();
    listener_ = nullptr;
    next_ = Outcome::Purchased;
    std::ifstream in(file_);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off: text that is not JSON gives a discarded value, which
    // fails the is_object test below.
    const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (!j.is_object() || !j.contains("orders") || !j["orders"].is_array()) {
        LogWarning("[Store] " + file_.string() + " does not read as orders; starting without open orders");
        return;
    }
    serial_ = j.value("serial", std::uint64_t{0});
    for (const auto& o : j["orders"]) {
        if (!o.is_object() || !o.contains("orderId") || !o["orderId"].is_string() ||
            !o.contains("productId") || !o["productId"].is_string()) {
            LogWarning("[Store] an open order in " + file_.string() + " does not read; skipped");
            continue;
        }
        // An order without a "paid" field counts as unpaid, so it waits for CompletePending
        // instead of being delivered.
        orders_.push_back({o["orderId"].get<std::string>(), o["productId"].get<std::string>(),
                           o.value("payload", std::string()), o.value("paid", false)});
    }
}

void StoreService::Store() const {
    nlohmann::json orders = nlohmann::json::array();
    for (const Order& o : orders_)
        orders.push_back(
            {{"orderId", o.orderId}, {"productId", o.productId}, {"payload", o.payload}, {"paid", o.paid}});
    const std::string text = nlohmann::json{{"serial", serial_}, {"orders", orders}}.dump(2);
    // A failed write is only logged. orders_ keeps the change, and the next Store writes the whole
    // list again.
    std::string error;
    if (!FileAccess::WriteAtomically(file_, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                                     &error))
        LogWarning("[Store] the open orders were not written: " + error);
}

void StoreService::Deliver(const Order& order) {
    // Remembered even when no listener is set, so RedeliverLast can still send it later.
    last_ = order;
    if (listener_) listener_(ReceiptOf(order));
}

void StoreService::Purchase(const std::string& productId, const std::string& payload, Ended ended) {
    Load();
    // Taken now and reset at once, so the choice applies to this purchase alone, even if another
    // is started before the posted call runs.
    const Outcome outcome = next_;
    next_ = Outcome::Purchased;
    Application::Post([this, productId, payload, outcome, ended = std::move(ended)] {
        Load();
        if (outcome == Outcome::Cancelled || outcome == Outcome::Failed) {
            if (ended) ended(outcome == Outcome::Cancelled ? "cancelled" : "failed");
            return;
        }
        // With serial_ at 6 the id is "LOCAL.7". Store saves the raised serial with the order, so
        // a later run continues from it.
        Order order{"LOCAL." + std::to_string(++serial_), productId, payload, outcome == Outcome::Purchased};
        orders_.push_back(order);
        Store();
        if (order.paid) Deliver(order);
        if (ended) ended(order.paid ? "purchased" : "pending");
    });
}

void StoreService::SetDeliveryListener(Delivered listener) {
    Load();  // before: a new data folder drops the listener of the last one
    listener_ = std::move(listener);
    if (!listener_) return;
    // Orders paid but not yet granted (a quit before the grant, or paid while away).
    Application::Post([this] {
        // Copied first, because a listener may call Acknowledge, which erases from orders_ and
        // would break a loop over it.
        std::vector<Order> paid;
        for (const Order& o : orders_)
            if (o.paid) paid.push_back(o);
        for (const Order& o : paid) Deliver(o);
    });
}

void StoreService::Acknowledge(const std::string& orderId) {
    Load();
    const auto before = orders_.size();
    std::erase_if(orders_, [&](const Order& o) { return o.orderId == orderId; });
    // An unknown or already acknowledged id removes nothing, and the file is left alone.
    if (orders_.size() != before) Store();
}

std::size_t StoreService::OpenOrders() const {
    return orders_.size();
}

void StoreService::CompletePending() {
    Load();
    std::vector<Order> completed;
    for (Order& o : orders_)
        if (!o.paid) {
            o.paid = true;
            completed.push_back(o);
        }
    if (completed.empty()) return;
    // Written as paid before the delivery is posted. If the game quits first, the next
    // SetDeliveryListener finds the order paid and delivers it.
    Store();
    Application::Post([this, completed] {
        for (const Order& o : completed) Deliver(o);
    });
}

void StoreService::RedeliverLast() {
    Load();
    if (!last_) return;
    // Carries its own copy and skips orders_, so an order already acknowledged is sent again too.
    // The receipt is signed when the call runs, with the key of that moment.
    Application::Post([this, order = *last_] {
        if (listener_) listener_(ReceiptOf(order));
    });
}

void StoreService::Restart() {
    // Saved here because Load resets last_ whenever it reads a folder.
    std::optional<Order> last = last_;
    file_.clear();
    NewKey();
    Load();
    last_ = std::move(last);
}

}  // namespace engine
