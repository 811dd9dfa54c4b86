#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/enums/ELEMENT.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/RARITY.h"
#include "game/config/enums/RARITY_LEVEL.h"
#include "game/config/enums/STAT_TYPE.h"
#include "game/config/enums/UPGRADE_TYPE.h"

class ConfigObject;

// Texts and per-star values of one attack, shown by the attack-pattern
// popup only; the arrays are indexed by star - 4.
struct HeroAttackPattern {
    std::string HeroName;
    std::string Type;
    std::vector<float> AttackRange;
    std::vector<int> ProjectileNumber;
    std::vector<float> AreaDamage;
    std::vector<int> AutoAim;
    std::vector<float> AttackSpeed;
    std::vector<int> PiercingShot;

    static HeroAttackPattern Load(ConfigObject& row);
};

// Text by localization key; the hero texts are built with it.
using ConfigTextLookup = std::function<std::string(std::string_view key)>;

// The fixed facts of one hero or novice (one row per HERO member).
class HeroConfig {
  public:
    HERO CodeName = HERO::NONE;
    RARITY Rarity = RARITY::COMMON;  // COMMON marks a novice
    ELEMENT Element = ELEMENT::NONE;
    RARITY_LEVEL RarityLevel = RARITY_LEVEL::NONE;  // row of the base stats
    std::vector<UPGRADE_TYPE> UpgradeList;          // first upgrade set, one per slot
    std::vector<UPGRADE_TYPE> UpgradeList2;         // second upgrade set
    STAT_TYPE TeamBuffStat = STAT_TYPE::NONE;       // NONE: no squad buff
    std::vector<float> TeamBuffValue;               // squad buff percent by star, entry star - 4
    bool BuffAll = false;                           // the buff reaches every element, else the hero's own
    float MergeRatio10 = 0.0f;                      // weight in the NOVICE10 merge; 0 for none
    float MergeRatio11 = 0.0f;                      // weight in the NOVICE11 merge; 0 for none
    bool Disable = false;                           // left out of merges and rarity lists
    std::optional<HeroAttackPattern> MainAttack;
    std::optional<HeroAttackPattern> SubAttack;
    std::string playerAvatar;               // portrait sprite
    std::vector<std::string> attackVideos;  // one clip per star from 4
    std::string Prefab;                     // the unit's template
    std::string skeletonData;               // skeletal animation asset; empty for none
    std::vector<float> ChannelStatsBonus;   // percent per stat when this hero supports another
    std::vector<STAT_TYPE> ChannelStatsType;

    // Heroes (every rarity but COMMON), not novices.
    bool IsPlayerElite() const { return Rarity != RARITY::COMMON; }
    // "[<name>] <TeamBuff_<stat> format filled with the star's value>", the
    // name being the "AllLb" text for a BuffAll hero, else the text of the
    // hero's ELEMENT member name.
    std::string GetBuffString(int star, const ConfigTextLookup& text) const;

    static HeroConfig Load(ConfigObject& row);
};

// Fills the first "{0}" (or "{0:...}") of a localized format with a number.
std::string ConfigFormatNumber(std::string_view format, float value);
