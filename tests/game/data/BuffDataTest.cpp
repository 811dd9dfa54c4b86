/*
 * Checks how buffs are granted, extended, expired and stored, and when a production boost yields
 * its configuration. Each test builds its own BuffData or ProductData on the profile fixture,
 * moves the fixture's clock or sets an end time by hand, then reads the object or the stored keys.
 * Time passes only through the clock's Advance, so dates are compared for exact equality.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "game/data/BuffData.h"
#include "game/data/ProductData.h"

using engine::DateTime;
using engine::Prefs;

namespace {

class BuffDataTest : public ProfileTest {
  protected:
    DateTime Now() { return app.clock().Now(); }
};

TEST_F(BuffDataTest, ARunningBuffIsExtendedFromItsExpiry) {
    BuffData b;
    b.Load();
    DateTime granted = Now();
    b.AddBuff(BUFF::AUTO_MERGE, 30);
    ASSERT_NE(b.GetBuff(BUFF::AUTO_MERGE), nullptr);
    EXPECT_EQ(b.GetBuff(BUFF::AUTO_MERGE)->ExpiredDate, granted.AddDays(30));
    EXPECT_TRUE(b.GetBuff(BUFF::AUTO_MERGE)->IsNew);

    app.clock().Advance(engine::TimeSpan::FromDays(1));
    // One day has passed and 29 are left. The new 30 days are added to the old expiry, which gives
    // 60 days from the first grant; counting from now would give 31.
    b.AddBuff(BUFF::AUTO_MERGE, 30);
    EXPECT_EQ(b.GetBuff(BUFF::AUTO_MERGE)->ExpiredDate, granted.AddDays(60));
    // The second grant changes the entry already held, so there is still one per code name.
    EXPECT_EQ(b.Buffs.size(), 1u);
}

TEST_F(BuffDataTest, AnExpiredBuffIsExtendedFromNow) {
    BuffData b;
    b.Load();
    b.AddBuff(BUFF::OFFLINE_BONUS, 1);
    app.clock().Advance(engine::TimeSpan::FromDays(10));  // expired 9 days ago
    EXPECT_FALSE(b.BuffAvailable(BUFF::OFFLINE_BONUS));

    // The old expiry lies 9 days back; adding 3 days to it would leave the buff expired, so the
    // count starts from now.
    b.AddBuff(BUFF::OFFLINE_BONUS, 3);
    EXPECT_EQ(b.GetBuff(BUFF::OFFLINE_BONUS)->ExpiredDate, Now().AddDays(3));
    EXPECT_TRUE(b.BuffAvailable(BUFF::OFFLINE_BONUS));
}

TEST_F(BuffDataTest, APermanentGrantKeepsTheExpiryAndMakesTheBuffAvailable) {
    BuffData b;
    b.Load();
    // A duration of -1 sets the permanent mark and adds no days, so a buff that is new gets the
    // present moment as its expiry.
    b.AddBuff(BUFF::INCREASE_BATTLE_SLOT, -1);
    EXPECT_TRUE(b.GetBuff(BUFF::INCREASE_BATTLE_SLOT)->IsPermanent);
    EXPECT_EQ(b.GetBuff(BUFF::INCREASE_BATTLE_SLOT)->ExpiredDate, Now());

    b.AddBuff(BUFF::OFFLINE_BONUS, 1);
    DateTime expiry = b.GetBuff(BUFF::OFFLINE_BONUS)->ExpiredDate;
    // The one-day expiry is now four days past, so only the permanent mark can make the buff
    // available.
    app.clock().Advance(engine::TimeSpan::FromDays(5));
    b.AddBuff(BUFF::OFFLINE_BONUS, -1);
    EXPECT_TRUE(b.BuffAvailable(BUFF::OFFLINE_BONUS));
    EXPECT_EQ(b.GetBuff(BUFF::OFFLINE_BONUS)->ExpiredDate, expiry);
    EXPECT_TRUE(b.BuffAvailable(BUFF::INCREASE_BATTLE_SLOT));
}

TEST_F(BuffDataTest, ABuffIsAvailableUpToItsExpiryAndNotWhenAbsent) {
    BuffData b;
    EXPECT_FALSE(b.BuffAvailable(BUFF::AUTO_PRODUCT));
    Buff buff;
    buff.CodeName = BUFF::AUTO_PRODUCT;
    buff.ExpiredDate = Now();
    b.Buffs.push_back(buff);
    // The expiry moment itself still counts as available; the smallest step beyond it ends the
    // buff.
    EXPECT_TRUE(b.BuffAvailable(BUFF::AUTO_PRODUCT));
    app.clock().Advance(0.001);
    EXPECT_FALSE(b.BuffAvailable(BUFF::AUTO_PRODUCT));
}

TEST_F(BuffDataTest, ABuffIsHeldOnlyWithItsExpiryKey) {
    Prefs& store = Prefs::Protected();
    // A permanent mark without an expiry date is not enough for Load to create the buff.
    store.SetInt("BuffData_AUTO_PRODUCT_IsPermanent", 1);
    store.SetString("BuffData_AUTO_CLAIM_SUPPLY_ExpiredDate", "05/03/2024 17:09:30");
    BuffData b;
    b.Load();
    ASSERT_EQ(b.Buffs.size(), 1u);
    EXPECT_EQ(b.Buffs[0].CodeName, BUFF::AUTO_CLAIM_SUPPLY);
    EXPECT_EQ(b.Buffs[0].ExpiredDate, DateTime(2024, 3, 5, 17, 9, 30));
    EXPECT_FALSE(b.Buffs[0].IsNew);  // a loaded buff defaults to not new
    EXPECT_FALSE(b.Buffs[0].IsPermanent);
}

TEST_F(BuffDataTest, ANewBuffWritesAllThreeKeysWithUpload) {
    BuffData b;
    b.Load();
    std::map<std::string, std::string> before = MainKeys();
    b.AddBuff(BUFF::PREMIUM_DAILY_REWARD, 7);
    std::vector<std::string> uploaded;
    // The numbers present before the grant are skipped, which leaves just the changes it queued.
    for (const auto& [n, key] : MainKeys())
        if (!before.count(n)) uploaded.push_back(key);
    EXPECT_EQ(uploaded, (std::vector<std::string>{"BuffData_PREMIUM_DAILY_REWARD_IsPermanent",
                                                  "BuffData_PREMIUM_DAILY_REWARD_IsNew",
                                                  "BuffData_PREMIUM_DAILY_REWARD_ExpiredDate"}));
    EXPECT_EQ(ReadStored("BuffData_PREMIUM_DAILY_REWARD_ExpiredDate"), StoredValue("08/01/2024 00:00:00"));
}

TEST_F(BuffDataTest, TheBoostConfigurationIsGivenOnlyWhileTheBoostRuns) {
    ProductData p;
    p.Load();
    EXPECT_TRUE(p.AutoPlayState);
    EXPECT_EQ(p.ProductionBoostEndTime, Now().AddMinutes(-5));
    EXPECT_EQ(p.GetCurrentBoostCfg(), nullptr);  // NONE

    p.BoostType = PRODUCT_BOOST_TYPE::GEM;
    // The boost type is set, but an end time one second past is enough to withhold the
    // configuration.
    p.ProductionBoostEndTime = Now().AddSeconds(-1);
    EXPECT_EQ(p.GetCurrentBoostCfg(), nullptr);

    p.ProductionBoostEndTime = Now().AddMinutes(10);
    const BoostCfg* gem = p.GetCurrentBoostCfg();
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->Type, PRODUCT_BOOST_TYPE::GEM);
    EXPECT_FLOAT_EQ(gem->Effect, 2.0f);
    p.BoostType = PRODUCT_BOOST_TYPE::ADS;
    ASSERT_NE(p.GetCurrentBoostCfg(), nullptr);
    EXPECT_EQ(p.GetCurrentBoostCfg()->Type, PRODUCT_BOOST_TYPE::ADS);
}

}  // namespace
