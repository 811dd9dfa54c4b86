#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/math/Vector3.h"
#include "game/config/enums/RESOURCE.h"

// Numbers, default positions and the power-up pack rewards written into the code.
class GameConst {
  public:
    // Interstitial ads: retries at most this many times, this many seconds apart.
    static constexpr std::int32_t NUMBER_REQUEST_INTERSTITIAL_FAIL = 20;
    static constexpr std::int32_t TIME_DELAY_INTERSTITIAL = 2;
    // Homing angle in degrees: directions below it or above 360 minus it count as forward.
    static constexpr float ANGLE_HOMMING = 120.0f;
    // Offline reward: seconds of absence counted at most / needed before the popup.
    static constexpr std::int32_t TIME_MAX_OFFLINE = 43200;
    static constexpr std::int32_t TIME_MIN_SHOW_OFFLINE = 600;
    static constexpr std::int32_t BASE_STAGE_GOLD_REWARD = 207;
    // Days since the last log-off after which a player counts as returned.
    static constexpr std::int32_t OFFLINE_RETURNED_DAYS = 7;
    // Rewarded ads for gems: per day, gems per ad, seconds of cooldown.
    static constexpr std::int32_t DIAMONS_ADS_COUNT = 10;
    static constexpr std::int32_t DIAMONS_ADS_REWARD = 50;
    static constexpr std::int32_t DIAMONS_ADS_TIME = 6;
    static constexpr std::int32_t AUTOPLAY_ADS_TIME = 10;
    // Length in days of the weekly and monthly pack periods.
    static constexpr std::int32_t TIME_RESET_WEEKLY_PACK = 5;
    static constexpr std::int32_t TIME_RESET_MONTH_PACK = 10;
    static constexpr std::int32_t COUNT_BUY_ELEMENT_BOSS = 5;

    // Drone animation names.
    static constexpr std::string_view DRONE_IDLE_1 = "idle_01";
    static constexpr std::string_view DRONE_IDLE_2 = "idle_02";
    static constexpr std::string_view DRONE_IDLE_3 = "idle_03";
    static constexpr std::string_view DRONE_ACTION_1 = "action_01";
    static constexpr std::string_view DRONE_ACTION_2 = "action_02";

    static constexpr engine::Vector3 posPlayerSpawn{-9.0f, -4.0f, 0.0f};
    // Default positions of the two sides in the duel modes.
    static constexpr engine::Vector3 posDefaultPlayer{-1.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 posDefaultCompetitor{1.0f, 0.0f, 0.0f};

    // One grant of a power-up pack: the resource (its member name is the
    // reward code name) and the quantity.
    struct PowerPackReward {
        RESOURCE codeName;
        std::int64_t quantity;
    };
    // The power-up pack of index k grants entry k.
    static constexpr std::array<PowerPackReward, 9> REWARD_POWER_PACK{{
        {RESOURCE::GOLD, 1200000},
        {RESOURCE::GEM, 800},
        {RESOURCE::EVO_STONE, 70},
        {RESOURCE::GOLD, 1600000},
        {RESOURCE::GEM, 1080},
        {RESOURCE::EVO_STONE, 95},
        {RESOURCE::GOLD, 2160000},
        {RESOURCE::GEM, 1440},
        {RESOURCE::EVO_STONE, 126},
    }};
};
