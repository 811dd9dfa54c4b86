#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "game/config/ConfigReward.h"
#include "game/config/GameConst.h"
#include "game/config/enums/REWARD_TYPE.h"

// The unit of every grant, cost and reward display: a code name (the member
// name of a RESOURCE, HERO or BUFF), its kind, a signed quantity (negative
// for a cost) and, for a hero copy, its star.
class Reward {
  public:
    // Derived from the code name whenever it is set.
    REWARD_TYPE Type = REWARD_TYPE::NONE;
    std::int64_t Quantity = 0;
    // The star of a hero copy; empty otherwise.
    std::optional<std::int32_t> Param;

    // No code name, type NONE, quantity 0.
    Reward() = default;
    Reward(std::string codeName, std::int64_t quantity);
    Reward(std::string codeName, std::int64_t quantity, std::optional<std::int32_t> p);
    // A table reward: a Parameter of 0 means no star.
    explicit Reward(const ConfigReward& config);
    // A power-up pack grant of GameConst::REWARD_POWER_PACK.
    explicit Reward(const GameConst::PowerPackReward& pack);

    const std::string& CodeName() const { return codeName; }
    void SetCodeName(std::string value);

    // The same code name and Param with the absolute quantity.
    Reward ToAbsReward() const;

    // The kind a code name names: the first of HERO, RESOURCE, BUFF that
    // knows it (ignoring case; a member's number also counts); NONE otherwise.
    static REWARD_TYPE GetRewardType(std::string_view codeName);

    friend bool operator==(const Reward&, const Reward&) = default;

  private:
    std::string codeName;
};

// {"CodeName": .., "Type": <number>, "Quantity": .., "Param": <number or null>};
// reading derives Type from the code name.
void to_json(nlohmann::json& j, const Reward& reward);
void from_json(const nlohmann::json& j, Reward& reward);
