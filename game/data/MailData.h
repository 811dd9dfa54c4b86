#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"

// One mail of the player, from the server or made on the device.
class MailData {
  public:
    std::string id;
    std::vector<std::string> RewardCodeName;  // reward code names
    std::vector<std::int64_t> RewardQuality;  // the quantity of each reward, same order
    std::string title;
    std::string content;
    engine::DateTime timeEnd;  // the mail is removed once this time is reached
    int status = 0;            // 0 unread; 1 read, rewards unclaimed; 2 done
    bool isOffline = false;    // made on the device

    MailData() = default;
    MailData(std::string id, std::vector<std::string> RewardCodeName, std::vector<std::int64_t> RewardQuality,
             std::string title, std::string content, engine::DateTime timeEnd, int status, bool isOffline);

    friend bool operator==(const MailData&, const MailData&) = default;
};

// The members by name, the date in the JSON date-time text. A missing member
// reads as its default; a member of the wrong kind fails the read.
void to_json(nlohmann::json& j, const MailData& mail);
void from_json(const nlohmann::json& j, MailData& mail);
// The JSON text of a mail list exactly as to_json and the JSON writer give
// it, written directly (the mail list is the longest saved text).
void AppendSavedJson(std::string& out, const std::vector<MailData>& mails);
