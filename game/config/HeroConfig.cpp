/*
 * Turns config rows into hero records and builds the bracketed buff text of a hero.
 * HeroConfig::Load reads a row in one pass and hands its two optional attack objects to
 * HeroAttackPattern::Load. GetBuffString picks the localized name and format, takes the buff value
 * for the star and lets ConfigFormatNumber put it into the format.
 */
#include "game/config/HeroConfig.h"

#include <fmt/format.h>

#include "game/config/ConfigLookup.h"
#include "game/config/ConfigReader.h"

HeroAttackPattern HeroAttackPattern::Load(ConfigObject& row) {
    HeroAttackPattern p;
    row.Field("HeroName", p.HeroName, "");
    row.Field("Type", p.Type, "");
    row.Field("AttackRange", p.AttackRange);
    row.Field("ProjectileNumber", p.ProjectileNumber);
    row.Field("AreaDamage", p.AreaDamage);
    row.Field("AutoAim", p.AutoAim);
    row.Field("AttackSpeed", p.AttackSpeed);
    row.Field("PiercingShot", p.PiercingShot);
    return p;
}

HeroConfig HeroConfig::Load(ConfigObject& row) {
    HeroConfig h;
    row.Field("CodeName", h.CodeName);
    row.Field("Rarity", h.Rarity);
    row.Field("Element", h.Element);
    row.Field("RarityLevel", h.RarityLevel);
    row.Field("UpgradeList", h.UpgradeList, {});
    row.Field("UpgradeList2", h.UpgradeList2, {});
    row.Field("TeamBuffStat", h.TeamBuffStat, STAT_TYPE::NONE);
    row.Field("TeamBuffValue", h.TeamBuffValue, {});
    row.Field("BuffAll", h.BuffAll, false);
    row.Field("MergeRatio10", h.MergeRatio10, 0.0f);
    row.Field("MergeRatio11", h.MergeRatio11, 0.0f);
    row.Field("Disable", h.Disable, false);
    // Presence is tested first, so a row without the object leaves the optional empty instead of
    // holding a blank pattern.
    if (row.Has("MainAttack")) h.MainAttack = row.GetObject("MainAttack", HeroAttackPattern::Load);
    if (row.Has("SubAttack")) h.SubAttack = row.GetObject("SubAttack", HeroAttackPattern::Load);
    row.Field("playerAvatar", h.playerAvatar, "");
    row.Field("attackVideos", h.attackVideos, {});
    row.Field("Prefab", h.Prefab, "");
    row.Field("skeletonData", h.skeletonData, "");
    row.Field("ChannelStatsBonus", h.ChannelStatsBonus, {});
    row.Field("ChannelStatsType", h.ChannelStatsType, {});
    // Bonus and stat are paired by position; a mismatch is reported here, where both sizes are
    // known.
    if (h.ChannelStatsBonus.size() != h.ChannelStatsType.size())
        row.Error("ChannelStatsType", "must have as many entries as ChannelStatsBonus (" +
                                          std::to_string(h.ChannelStatsBonus.size()) + "), has " +
                                          std::to_string(h.ChannelStatsType.size()));
    return h;
}

std::string HeroConfig::GetBuffString(int star, const ConfigTextLookup& text) const {
    std::string name = BuffAll ? text("AllLb") : text(EnumName(Element));
    std::string format = text("TeamBuff_" + std::string(EnumName(TeamBuffStat)));
    // Star 4 is entry 0, so star 6 asks for entry 2; widening before the subtraction keeps it from
    // overflowing int.
    float value = ValueAtLevel(TeamBuffValue, static_cast<long long>(star) - 4, 0.0f);
    return "[" + name + "] " + ConfigFormatNumber(format, value);
}

// With 12.5, "ATK +{0:0.0}%" becomes "ATK +12.5%". Everything from "{0" to the next closing brace
// is replaced, so a pattern inside the braces is dropped, not applied. A format without a complete
// placeholder comes back unchanged.
std::string ConfigFormatNumber(std::string_view format, float value) {
    std::size_t open = format.find("{0");
    if (open == std::string_view::npos) return std::string(format);
    std::size_t close = format.find('}', open);
    if (close == std::string_view::npos) return std::string(format);
    std::string out(format.substr(0, open));
    out += fmt::format("{:g}", value);
    out += format.substr(close + 1);
    return out;
}
