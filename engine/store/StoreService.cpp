#include "engine/store/StoreService.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <random>

#include "engine/platform/Log.h"
#include "engine/time/Application.h"

namespace engine {

StoreService& StoreService::Instance() {
    static StoreService service;
    return service;
}

StoreService::StoreService() : key_(32) {
    // The key lives only in this run's memory: receipts are never valid
    // beyond the run that issued them.
    if (RAND_bytes(key_.data(), static_cast<int>(key_.size())) != 1) {
        std::random_device device;
        for (unsigned char& b : key_) b = static_cast<unsigned char>(device());
    }
}

std::string StoreService::Sign(const std::string& productId, const std::string& orderId) const {
    const std::string message = productId + '\n' + orderId;
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac, &length);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(kHex[mac[i] >> 4]);
        out.push_back(kHex[mac[i] & 15]);
    }
    return out;
}

StoreService::Receipt StoreService::IssueReceipt(const std::string& productId) {
    Receipt r;
    r.productId = productId;
    r.orderId = "LOCAL." + std::to_string(++orders_);
    r.signature = Sign(productId, r.orderId);
    open_.insert(r.orderId);
    return r;
}

bool StoreService::VerifyAndConsume(const Receipt& receipt) {
    const std::string expected = Sign(receipt.productId, receipt.orderId);
    if (receipt.signature.size() != expected.size() ||
        CRYPTO_memcmp(receipt.signature.data(), expected.data(), expected.size()) != 0) {
        LogWarning("[Store] receipt " + receipt.orderId + " refused: bad signature");
        return false;
    }
    if (open_.erase(receipt.orderId) == 0) {
        LogWarning("[Store] receipt " + receipt.orderId + " refused: already used");
        return false;
    }
    return true;
}

void StoreService::Purchase(const std::string& productId, Verified onVerified, Refused onRefused) {
    const Outcome outcome = next_;
    next_ = Outcome::Purchased;
    Application::Post(
        [this, productId, outcome, onVerified = std::move(onVerified), onRefused = std::move(onRefused)] {
            if (outcome != Outcome::Purchased) {
                if (onRefused) onRefused(outcome == Outcome::Cancelled ? "cancelled" : "failed");
                return;
            }
            Receipt receipt = IssueReceipt(productId);
            if (!VerifyAndConsume(receipt)) {
                if (onRefused) onRefused("unverified");
                return;
            }
            if (onVerified) onVerified(receipt);
        });
}

}  // namespace engine
