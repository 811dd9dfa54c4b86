#pragma once

#include <string>

// One mission a card or the daily renewal can offer. A running mission keeps
// a copy of its row, so the row is a plain value.
struct MissionRewardConfig {
    int STT = 0;              // row id; also the parameter of the mission's reminder
    std::string Content;      // localization key of the mission's name
    int Star = 0;             // difficulty; selects the requirement row
    int Time = 0;             // seconds the mission runs
    std::string RewardType;   // reward code name
    int RewardCount = 0;      // its quantity
    int Chance = 0;           // authored weight (the draw reads ChanceCalculate)
    int Type = 0;             // carried, not read
    int ChanceCalculate = 0;  // running sum of Chance in list order

    friend bool operator==(const MissionRewardConfig&, const MissionRewardConfig&) = default;
};
