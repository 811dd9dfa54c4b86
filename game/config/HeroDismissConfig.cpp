/*
 * Works out the rewards of a dismissal by picking one amount per currency with the hero's rarity,
 * and loads those amount lists from a config row.
 */
#include "game/config/HeroDismissConfig.h"

#include <string>

#include "game/config/ConfigReader.h"
#include "game/config/HeroConfig.h"

ConfigRewardList HeroDismissConfig::GetRewardList(const HeroConfig& cfg, bool remove) const {
    ConfigRewardList out;
    // Rarity 1 reads entry 0; the negative case must leave before the cast to an unsigned index.
    int r = static_cast<int>(cfg.Rarity) - 1;
    if (r < 0) return out;  // novices are never dismissed
    std::size_t i = static_cast<std::size_t>(r);
    auto add = [&](const std::vector<std::int64_t>& amounts, std::string code) {
        // A list too short for the rarity adds nothing, just as a zero amount does.
        if (i >= amounts.size() || amounts[i] <= 0) return;
        out.push_back(ConfigReward{std::move(code), remove ? -amounts[i] : amounts[i], 0});
    };
    add(ElementPointByRarity, std::string(EnumName(cfg.Element)) + "_POINT");
    add(EvoStoneByRarity, "EVO_STONE");
    add(ExpertPieceByRarity, "EXPERT_PIECE");
    return out;
}

HeroDismissConfig HeroDismissConfig::Load(ConfigObject& row) {
    HeroDismissConfig c;
    row.Field("EvoLevel", c.EvoLevel);
    row.Field("ElementPointByRarity", c.ElementPointByRarity);
    row.Field("EvoStoneByRarity", c.EvoStoneByRarity);
    row.Field("ExpertPieceByRarity", c.ExpertPieceByRarity);
    return c;
}
