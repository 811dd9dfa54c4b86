#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/data/MailData.h"
#include "game/data/RewardList.h"

// The mail, ranking and gift-code answers of the backend read as outside
// input: a field of the wrong kind is logged and the entry skipped or given
// a safe default, texts are made plain and cut, lists are bounded.
class SocialReplies {
  public:
    SocialReplies() = delete;

    static constexpr int kTitleMax = 60;
    static constexpr int kContentMax = 600;
    static constexpr int kNameMax = 24;
    static constexpr std::size_t kListMax = 200;

    // One leaderboard row.
    struct RankEntry {
        int rank = 0;
        std::string userId;
        int score = 0;
        std::string name;
        int zone = 0;
    };
    struct MyRank {
        int zone = 0;
        int score = 0;
        std::string valueText;  // the share overtaken as sent, cut
        float value = 0.0f;     // 0 when it does not read
    };
    struct Leaderboard {
        std::vector<RankEntry> top;
        MyRank mine;
        std::vector<RankEntry> board;
    };
    struct RankResult {
        std::string type;
        float result = 0.0f;
    };
    struct RankingInfo {
        engine::DateTime timeEnd;  // UTC
        std::vector<std::string> groups;
        int userNew = 0;
        std::vector<RankResult> results;
        bool running = false;  // a non-empty "CurrLeaderBoard"
        std::string rankType;
    };

    // The body of a reply, a JSON text read as JSON.
    static nlohmann::json Body(const nlohmann::json& body);
    // "MailList" as server mail (isOffline false, "Expired" UTC); nullopt
    // (logged) when there is no list.
    static std::optional<std::vector<MailData>> MailList(const nlohmann::json& body);
    // nullopt (logged) when "TimeEnd" is not an ISO 8601 time (no zone: UTC)
    // or "UserNew" not a number.
    static std::optional<RankingInfo> Info(const nlohmann::json& body);
    static Leaderboard Board(const nlohmann::json& body);
    // A list of RankingData ("TopUser", "LeaderBoard").
    static std::vector<RankEntry> RankList(const nlohmann::json& list);
    // The "Rewards" of a gift-code answer, keys named by REWARD member;
    // nullopt (logged) without "Rewards" or with a key or value that is not
    // an integer.
    // *badEntry tells the second case.
    static std::optional<RewardList> GiftRewards(const std::string& body, bool* badEntry = nullptr);
};
