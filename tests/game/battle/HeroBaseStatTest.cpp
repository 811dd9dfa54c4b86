/*
 * Checks the stat record on its own: lookup by type, clearing, and the weighted sum that forms the
 * combat point. The expected sums are exact, so they also pin down the float arithmetic.
 */
#include <gtest/gtest.h>

#include "game/battle/HeroBaseStat.h"
#include "game/config/HeroSystemRows.h"

namespace {

// Distinct weights for most stats, so that a swapped factor tends to change the total.
CombatPointConfig Factors() {
    CombatPointConfig c;
    c.AtkFactor = 1;
    c.HpFactor = 0.1f;
    c.DefFactor = 0.5f;
    c.CritRateFactor = 50;
    c.CritDmgFactor = 2;
    c.ArmorNegationFactor = 40;
    c.DmgReduceFactor = 60;
    c.ExtraDmgFactor = 40;
    return c;
}

TEST(HeroBaseStatTest, StatsByTypeAndClearing) {
    HeroBaseStat s;
    s.ATK = 1;
    s.DEF = 2;
    s.HP = 3;
    s.CritRate = 4;
    s.CritDmg = 5;
    s.ArmorNegation = 6;
    s.DmgReduce = 7;
    // 8.5 is exact in binary, so comparing it with a double needs no tolerance.
    s.ExtraDmg = 8.5f;
    const STAT_TYPE order[] = {STAT_TYPE::ATK,        STAT_TYPE::DEF,      STAT_TYPE::HP,
                               STAT_TYPE::CRIT_RATE,  STAT_TYPE::CRIT_DMG, STAT_TYPE::ARMOR_NEGATION,
                               STAT_TYPE::DMG_REDUCE, STAT_TYPE::EXTRA_DMG};
    const double want[] = {1, 2, 3, 4, 5, 6, 7, 8.5};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s.GetStatByType(order[i]), want[i]) << i;
    EXPECT_EQ(s.GetStatByType(STAT_TYPE::NONE), 0.0);
    EXPECT_EQ(s.GetStatByType(STAT_TYPE::TOTAL), 0.0);
    // A value outside the enum must fall through to 0 as well.
    EXPECT_EQ(s.GetStatByType(static_cast<STAT_TYPE>(42)), 0.0);

    s.ClearData();
    for (STAT_TYPE t : order) EXPECT_EQ(s.GetStatByType(t), 0.0);
    EXPECT_EQ(s.GetCombatPoint(Factors()), 0.0);
    EXPECT_EQ(HeroBaseStat().GetCombatPoint(Factors()), 0.0);
}

TEST(HeroBaseStatTest, TheCombatPointIsASinglePrecisionSum) {
    HeroBaseStat hp;
    hp.HP = 1;
    // The float 0.1 widened to double differs from the double 0.1, so the expected value is
    // widened the same way.
    EXPECT_EQ(hp.GetCombatPoint(Factors()), static_cast<double>(0.1f));

    // 10,000,000 + 0.4 does not fit a float: the small term is lost.
    CombatPointConfig ones;
    ones.AtkFactor = 1;
    ones.CritRateFactor = 1;
    HeroBaseStat mixed;
    mixed.ATK = 10'000'000;
    mixed.CritRate = 0.4f;
    // Floats of this size are 1 apart, so adding 0.4 rounds back to 10,000,000.
    EXPECT_EQ(mixed.GetCombatPoint(ones), 10'000'000.0);

    // Each term weighted by its own factor, in the configured order.
    HeroBaseStat all;
    all.ATK = 100;
    all.HP = 1000;
    all.DEF = 50;
    all.CritRate = 1;
    all.CritDmg = 10;
    all.ArmorNegation = 1;
    all.DmgReduce = 1;
    all.ExtraDmg = 1;
    // For example HP 1000 x 0.1 = 100 and DEF 50 x 0.5 = 25; the total is 435.
    EXPECT_EQ(all.GetCombatPoint(Factors()), 100.0 + 100 + 25 + 50 + 20 + 40 + 60 + 40);
}

}  // namespace
