/*
 * Sends a gift code to the web service and hands the parsed rewards to the caller. Redeem allows
 * one request at a time through busy_, and alive_ tells a late answer whether the client still
 * exists. CleanCode is not called by Redeem, so callers clean the typed text first.
 */
#include "game/online/GiftCodeClient.h"

#include <nlohmann/json.hpp>

#include "engine/net/WebClient.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/online/SocialReplies.h"

GiftCodeClient::GiftCodeClient() : web_(std::make_unique<engine::net::WebClient>()) {}

GiftCodeClient::~GiftCodeClient() {
    *alive_ = false;
}

std::optional<std::string> GiftCodeClient::CleanCode(std::string_view typed) {
    std::size_t a = 0, b = typed.size();
    while (a < b && (typed[a] == ' ' || typed[a] == '\t')) ++a;
    while (b > a && (typed[b - 1] == ' ' || typed[b - 1] == '\t')) --b;
    const std::string_view code = typed.substr(a, b - a);
    if (code.empty() || code.size() > static_cast<std::size_t>(kCodeMax)) return std::nullopt;
    // A space inside is refused too: " AB " becomes "AB", but "A B" fails. Bytes above 0x7E fail
    // whether char is signed or not.
    for (char c : code)
        if (c < 0x21 || c > 0x7E) return std::nullopt;
    return std::string(code);
}

std::string GiftCodeClient::Url() {
    if (!urlOverride_.empty()) return urlOverride_;
    const std::optional<std::string> text = engine::Resources::LoadText(kSettingsAsset);
    const nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (j.is_object() && j.contains("url") && j["url"].is_string()) return j["url"].get<std::string>();
    engine::LogWarning(std::string(kSettingsAsset) + " names no \"url\"");
    return {};
}

bool GiftCodeClient::Redeem(const std::string& code, const std::string& userId, Done done) {
    if (busy_) return false;
    busy_ = true;
    engine::net::WebRequestOptions options;
    options.timeout = kTimeout;
    options.maxBytes = 64 * 1024;
    std::weak_ptr<bool> alive = alive_;
    web_->PostForm(
        Url(), {{"giftCode", code}, {"userID", userId}},
        [this, alive, done](const engine::net::WebResponse& r) {
            // Tested before any member is touched, as this may already be destroyed.
            if (alive.expired() || !*alive.lock()) return;
            // Cleared before done runs, so the callback may start the next redemption.
            busy_ = false;
            if (!r.Ok()) {
                engine::LogWarning("Gift code: the service failed: " +
                                   (r.error.empty() ? "HTTP " + std::to_string(r.status) : r.error));
                if (done) done(std::nullopt, false);
                return;
            }
            bool bad = false;
            std::optional<RewardList> rewards = SocialReplies::GiftRewards(r.body, &bad);
            if (done) done(std::move(rewards), bad);
        },
        options);
    return true;
}
