#pragma once

#include <cstdint>

#include "game/config/enums/RARITY.h"

class ConfigObject;

// Level-up costs and growth of one rarity.
class HeroLevelUpConfig {
  public:
    RARITY Rarity = RARITY::NONE;
    std::int64_t BaseGold = 0;
    float GoldFactor = 0.0f;
    int MojoStart = 0;
    float MojoFactor = 0.0f;
    float AtkFactor = 0.0f;  // attack gained per level
    float DefFactor = 0.0f;
    float HpFactor = 0.0f;

    // Gold to reach `level`: GoldFactor x (level - 2) + BaseGold, in single
    // precision, cut toward zero.
    std::int64_t GetGoldNeed(int level) const;
    // Mojo to reach `level`: 0 up to MojoStart, then MojoFactor for every
    // started ten levels beyond it (integer division), cut toward zero.
    std::int64_t GetMojoNeed(int level) const;

    static HeroLevelUpConfig Load(ConfigObject& row);
};

// A float cut toward zero into 64 bits, saturating instead of overflowing.
std::int64_t ConfigTruncate(float value);
