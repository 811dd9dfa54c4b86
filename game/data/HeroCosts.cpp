/*
 * Works out what hero growth costs and what undoing it returns, without changing the hero or the
 * profile. LevelUp, Upgrade and EvolveRefund each price one kind of growth, and ResetRefund runs
 * all three over a hero's whole record. Using the same functions for price and refund keeps the
 * two in step when a formula changes.
 */
#include "game/data/HeroCosts.h"

#include <limits>

#include "game/config/HeroLevelUpConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/data/Hero.h"

namespace {

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // Compares against kMax - b because adding first could already overflow, which is undefined
    // for signed integers.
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

std::int64_t HeroCosts::Upgrade(const HeroUpgradeCost& row, int rarity, bool set2, int from, int count) {
    const std::vector<int>& base = set2 ? row.BaseCostByRarity2 : row.BaseCostByRarity;
    const std::vector<float>& factor = set2 ? row.CostFactorByRarity2 : row.CostFactorByRarity;
    const int r = rarity - 1;
    // The negative test comes first, since r is cast to an unsigned index afterwards.
    if (r < 0 || static_cast<std::size_t>(r) >= base.size() || static_cast<std::size_t>(r) >= factor.size())
        return 0;
    std::int64_t sum = 0;
    // Priced by the level being left, unlike LevelUp, which prices the level reached. With factor
    // 1.5, base 10, from 0 and count 3, the levels cost 0 + 10, 1 + 10 and 3 + 10, together 34.
    for (int level = from; level < from + count; ++level) {
        const float scaled = factor[static_cast<std::size_t>(r)] * static_cast<float>(level);
        sum = SaturatingAdd(sum, static_cast<std::int64_t>(scaled) + base[static_cast<std::size_t>(r)]);
    }
    return sum;
}

std::string HeroCosts::ElementPoint(const Hero& hero) {
    const HeroConfig* row = hero.GetConfig();
    return row ? std::string(EnumName(row->Element)) + "_POINT" : std::string();
}

RewardList HeroCosts::ResetRefund(const HeroSystemConfig& cfg, const Hero& hero) {
    RewardList total;
    const HeroConfig* row = hero.GetConfig();
    if (!row) return total;
    const int rarity = static_cast<int>(row->Rarity);
    if (hero.Level > 1)
        if (const HeroLevelUpConfig* prices = cfg.GetLevelUpConfigByRarity(row->Rarity)) {
            // A hero at level 5 passes count 4, which sums the prices of levels 2 to 5.
            const LevelCost levels = LevelUp(*prices, 1, hero.Level - 1);
            total.Add("GOLD", levels.gold);
            total.Add("MOJO", levels.mojo);
        }
    const std::string points = ElementPoint(hero);
    auto upgrades = [&](const std::vector<UPGRADE_TYPE>& list, const std::vector<int>& levels, bool set2) {
        for (std::size_t i = 0; i < list.size() && i < levels.size(); ++i) {
            if (levels[i] <= 0) continue;
            // Cost rows are asked for by a number starting at 1, so slot 0 uses index 1. The loop
            // stops at the shorter of the two lists, and a slot without a row refunds nothing.
            const HeroUpgradeCost* cost = cfg.GetUpgradeCostByIndex(static_cast<int>(i) + 1);
            if (!cost) continue;
            const std::int64_t paid = Upgrade(*cost, rarity, set2, 0, levels[i]);
            if (paid > 0) total.Add(points, paid);
        }
    };
    upgrades(row->UpgradeList, hero.UpgradeLevel, false);
    upgrades(row->UpgradeList2, hero.Upgrade2Level, true);
    // Materials includes the hero's own copy, so that one is refunded too. At star 6 with
    // Materials {1, 0, 2}, star 5 adds nothing and star 6 adds the refund of two copies.
    for (int star = 5; star <= hero.Star; ++star) {
        const int copies = hero.GetMaterialCountByStar(star);
        if (copies > 0) total.Add(EvolveRefund(cfg, hero.CodeName, rarity, star, copies));
    }
    return total;
}
