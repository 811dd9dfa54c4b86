#include "game/data/HeroCosts.h"

#include <limits>

#include "game/config/HeroLevelUpConfig.h"
#include "game/config/HeroSystemConfig.h"

namespace {

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    if (b > 0 && a > kMax - b) return kMax;
    return a + b;
}

}  // namespace

HeroCosts::LevelCost HeroCosts::LevelUp(const HeroLevelUpConfig& cfg, int from, int count) {
    LevelCost out;
    for (int level = from + 1; level <= from + count; ++level) {
        out.gold = SaturatingAdd(out.gold, cfg.GetGoldNeed(level));
        out.mojo = SaturatingAdd(out.mojo, cfg.GetMojoNeed(level));
    }
    return out;
}

RewardList HeroCosts::EvolveRefund(const HeroSystemConfig& cfg, HERO hero, int rarity, int star,
                                   std::int64_t copies) {
    if (copies <= 0) return {};
    return RewardList(ScaleConfigRewards(cfg.GetEvoResetRefund(hero, rarity, star), copies));
}
