/*
 * Builds rewards from code names, configuration rows and JSON, and keeps the kind in step with the
 * name. The constructors that take a name or a row and the JSON reader pass through SetCodeName,
 * which asks GetRewardType for the kind.
 */
#include "game/data/Reward.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "game/config/enums/BUFF.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/RESOURCE.h"
#include "game/core/StringExtensions.h"

Reward::Reward(std::string codeName, std::int64_t quantity)
    : Reward(std::move(codeName), quantity, std::nullopt) {}

Reward::Reward(std::string codeName, std::int64_t quantity, std::optional<std::int32_t> p)
    : Quantity(quantity), Param(p) {
    SetCodeName(std::move(codeName));
}

Reward::Reward(const ConfigReward& config)
    : Reward(config.CodeName, config.Quantity,
             config.Parameter != 0 ? std::optional<std::int32_t>(config.Parameter) : std::nullopt) {}

Reward::Reward(const GameConst::PowerPackReward& pack) : Reward(EnumToString(pack.codeName), pack.quantity) {}

// Type is a cached lookup result: a value assigned to it directly is replaced the next time the
// name is set.
void Reward::SetCodeName(std::string value) {
    codeName = std::move(value);
    Type = GetRewardType(codeName);
}

Reward Reward::ToAbsReward() const {
    std::int64_t q = Quantity;
    // The smallest 64-bit value has no positive counterpart and negating it would overflow, so it
    // becomes the largest.
    if (q < 0)
        q = q == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -q;
    return Reward(codeName, q, Param);
}

// The order decides shared names: text that both HERO and RESOURCE accept, such as a number, is a
// hero. A NONE from ToEnum counts as no match and passes the text on to the next enumeration.
REWARD_TYPE Reward::GetRewardType(std::string_view codeName) {
    if (StringExtensions::ToEnum<HERO>(codeName) != HERO::NONE) return REWARD_TYPE::HERO;
    if (StringExtensions::ToEnum<RESOURCE>(codeName) != RESOURCE::NONE) return REWARD_TYPE::RESOURCE;
    if (StringExtensions::ToEnum<BUFF>(codeName) != BUFF::NONE) return REWARD_TYPE::BUFF;
    return REWARD_TYPE::NONE;
}

void to_json(nlohmann::json& j, const Reward& reward) {
    j = {{"CodeName", reward.CodeName()},
         {"Type", EnumToInt(reward.Type)},
         {"Quantity", reward.Quantity},
         {"Param", reward.Param ? nlohmann::json(*reward.Param) : nlohmann::json(nullptr)}};
}

// CodeName and Quantity are required, since at() throws when one is absent; a missing or null
// Param means none. The stored Type is not read.
void from_json(const nlohmann::json& j, Reward& reward) {
    reward.SetCodeName(j.at("CodeName").get<std::string>());
    reward.Quantity = j.at("Quantity").get<std::int64_t>();
    auto p = j.find("Param");
    reward.Param =
        (p == j.end() || p->is_null()) ? std::nullopt : std::optional<std::int32_t>(p->get<std::int32_t>());
}
