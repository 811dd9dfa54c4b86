#include "game/config/HeroConfig.h"

#include <fmt/format.h>

#include "game/config/ConfigLookup.h"
#include "game/config/ConfigReader.h"

HeroAttackPattern HeroAttackPattern::Load(ConfigObject& row) {
    HeroAttackPattern p;
    p.HeroName = row.Get<std::string>("HeroName", "");
    p.Type = row.Get<std::string>("Type", "");
    p.AttackRange = row.GetArray<float>("AttackRange");
    p.ProjectileNumber = row.GetArray<int>("ProjectileNumber");
    p.AreaDamage = row.GetArray<float>("AreaDamage");
    p.AutoAim = row.GetArray<int>("AutoAim");
    p.AttackSpeed = row.GetArray<float>("AttackSpeed");
    p.PiercingShot = row.GetArray<int>("PiercingShot");
    return p;
}

HeroConfig HeroConfig::Load(ConfigObject& row) {
    HeroConfig h;
    h.CodeName = row.Get<HERO>("CodeName");
    h.Rarity = row.Get<RARITY>("Rarity");
    h.Element = row.Get<ELEMENT>("Element");
    h.RarityLevel = row.Get<RARITY_LEVEL>("RarityLevel");
    h.UpgradeList = row.GetArray<UPGRADE_TYPE>("UpgradeList", {});
    h.UpgradeList2 = row.GetArray<UPGRADE_TYPE>("UpgradeList2", {});
    h.TeamBuffStat = row.Get<STAT_TYPE>("TeamBuffStat", STAT_TYPE::NONE);
    h.TeamBuffValue = row.GetArray<float>("TeamBuffValue", {});
    h.BuffAll = row.Get<bool>("BuffAll", false);
    h.MergeRatio10 = row.Get<float>("MergeRatio10", 0.0f);
    h.MergeRatio11 = row.Get<float>("MergeRatio11", 0.0f);
    h.Disable = row.Get<bool>("Disable", false);
    if (row.Has("MainAttack")) h.MainAttack = row.GetObject("MainAttack", HeroAttackPattern::Load);
    if (row.Has("SubAttack")) h.SubAttack = row.GetObject("SubAttack", HeroAttackPattern::Load);
    h.playerAvatar = row.Get<std::string>("playerAvatar", "");
    h.attackVideos = row.GetArray<std::string>("attackVideos", {});
    h.Prefab = row.Get<std::string>("Prefab", "");
    h.skeletonData = row.Get<std::string>("skeletonData", "");
    h.ChannelStatsBonus = row.GetArray<float>("ChannelStatsBonus", {});
    h.ChannelStatsType = row.GetArray<STAT_TYPE>("ChannelStatsType", {});
    if (h.ChannelStatsBonus.size() != h.ChannelStatsType.size())
        row.Error("ChannelStatsType", "must have as many entries as ChannelStatsBonus (" +
                                          std::to_string(h.ChannelStatsBonus.size()) + "), has " +
                                          std::to_string(h.ChannelStatsType.size()));
    return h;
}

std::string HeroConfig::GetBuffString(int star, const ConfigTextLookup& text) const {
    std::string name = BuffAll ? text("AllLb") : text(EnumName(Element));
    std::string format = text("TeamBuff_" + std::string(EnumName(TeamBuffStat)));
    float value = ValueAtLevel(TeamBuffValue, static_cast<long long>(star) - 4, 0.0f);
    return "[" + name + "] " + ConfigFormatNumber(format, value);
}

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
