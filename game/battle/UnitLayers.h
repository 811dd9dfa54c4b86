#pragma once

#include <cstdint>

#include "game/config/enums/HERO.h"

// The physics layers unit bodies stand on, so a cast tells the sides apart:
// the squad's heroes on 9 and its novices on 12 (both sides of a training
// duel are squads), enemies and bosses on 10.
class UnitLayers {
  public:
    static constexpr int Hero = 9;
    static constexpr int Novice = 12;
    static constexpr int Enemy = 10;
    static constexpr std::uint32_t PlayerMask = (1u << Hero) | (1u << Novice);  // 4608
    static constexpr std::uint32_t EnemyMask = 1u << Enemy;

    // The layer of a player unit by its code (novices 1 to 11).
    static int ForPlayer(HERO code);
    // Names the layers (once; harmless again).
    static void Name();
};
