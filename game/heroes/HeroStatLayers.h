#pragma once

#include <array>

#include "game/config/enums/STAT_TYPE.h"

// A copy of one hero's stat model as the hero views read it: the eight stats
// of the total and of each source layer, and the combat point of the total.
struct HeroStatLayers {
    enum Layer { All, Base, Upgrade, Upgrade2, BuffTeam, TeamTactic, Commander, Channel, LayerCount };
    static constexpr int kStatCount = 8;  // ATK .. EXTRA_DMG

    std::array<std::array<double, kStatCount>, LayerCount> values{};
    double combatPoint = 0.0;

    // 0 for a stat outside ATK .. EXTRA_DMG.
    double Get(Layer layer, STAT_TYPE stat) const {
        const int i = static_cast<int>(stat);
        return i >= 0 && i < kStatCount ? values[layer][static_cast<std::size_t>(i)] : 0.0;
    }
};
