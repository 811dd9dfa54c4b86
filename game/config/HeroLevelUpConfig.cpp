/*
 * Computes the gold and mojo cost of a level from one rarity's factors, in float, and turns both
 * into whole amounts through ConfigTruncate.
 */
#include "game/config/HeroLevelUpConfig.h"

#include <cmath>
#include <limits>

#include "game/config/ConfigReader.h"

std::int64_t ConfigTruncate(float value) {
    // NaN fails both limit comparisons below and would reach the cast, whose result is then
    // undefined.
    if (std::isnan(value)) return 0;
    // 2^63 is exactly representable as a float; anything at or past it saturates.
    constexpr float kLimit = 9223372036854775808.0f;
    if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

std::int64_t HeroLevelUpConfig::GetGoldNeed(int level) const {
    // With GoldFactor 50 and BaseGold 100, level 2 costs 100 and level 5 costs 250.
    float gold = GoldFactor * static_cast<float>(level - 2) + static_cast<float>(BaseGold);
    return ConfigTruncate(gold);
}

std::int64_t HeroLevelUpConfig::GetMojoNeed(int level) const {
    if (level <= MojoStart) return 0;
    // With MojoStart 20, levels 21 to 29 count one step and level 30 counts two.
    int steps = (level - MojoStart) / 10 + 1;
    return ConfigTruncate(MojoFactor * static_cast<float>(steps));
}

HeroLevelUpConfig HeroLevelUpConfig::Load(ConfigObject& row) {
    HeroLevelUpConfig c;
    row.Field("Rarity", c.Rarity);
    row.Field("BaseGold", c.BaseGold);
    row.Field("GoldFactor", c.GoldFactor);
    row.Field("MojoStart", c.MojoStart);
    row.Field("MojoFactor", c.MojoFactor);
    row.Field("AtkFactor", c.AtkFactor);
    row.Field("DefFactor", c.DefFactor);
    row.Field("HpFactor", c.HpFactor);
    return c;
}
