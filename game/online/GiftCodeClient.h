#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/RewardList.h"

namespace engine::net {
class WebClient;
}

// Redeems gift codes at the web service of the gift-code setting
// (assets/online/GiftCode.json, or the override): a form post of "giftCode"
// and "userID" over HTTPS (plain HTTP only to this machine), one at a time.
class GiftCodeClient {
  public:
    static constexpr int kCodeMax = 32;
    static constexpr double kTimeout = 15.0;
    static constexpr const char* kSettingsAsset = "online/GiftCode.json";

    GiftCodeClient();
    ~GiftCodeClient();

    // The typed code trimmed; nullopt when empty, longer than kCodeMax or
    // holding anything but printable ASCII.
    static std::optional<std::string> CleanCode(std::string_view typed);
    // The service address: the override, else the setting ("" without one).
    static std::string Url();
    static void SetUrlOverride(const std::string& url) { urlOverride_ = url; }

    // A redemption waits for its answer.
    bool Busy() const { return busy_; }
    // Posts the code; done gets the rewards of a good answer, or nullopt
    // (logged) for a refused address, a network or HTTP error and an answer
    // that does not read. Refused (false, done not called) while busy.
    // badEntry: an answer with a "key" or "value" that is not an integer.
    using Done = std::function<void(std::optional<RewardList> rewards, bool badEntry)>;
    bool Redeem(const std::string& code, const std::string& userId, Done done);

  private:
    static inline std::string urlOverride_;
    std::unique_ptr<engine::net::WebClient> web_;
    bool busy_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
