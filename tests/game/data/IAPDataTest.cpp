/*
 * Exercises the shop side of a profile: purchase counts and limits, the black market offer, and
 * the timed sales. A typical test loads an IAPData from the protected Prefs, acts on it, then
 * looks at its fields, at the raw stored keys, or at a second instance loaded from the same store.
 * The fixture's clock, store and config are shared with the code under test, so advancing time or
 * editing the shop table takes effect directly. Reopening the store or relaunching comes between a
 * save and the load that has to find it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "engine/platform/Random.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/IAPSystem.h"
#include "game/data/IAPData.h"
#include "support/LogCapture.h"

using engine::DateTime;

namespace {

class IAPDataTest : public ProfileTest {
  protected:
    // Hands out the live config by reference, so a test can change limits or erase packs before
    // the code under test reads them.
    IAPSystem& Shop() { return *config->IAPSystemCfg; }
    // Searches by CodeName and returns a reference into ListShopPacks, so erasing or adding rows
    // invalidates the result.
    ShopPack& Row(SHOP_PACK code) {
        auto it = std::find_if(Shop().ListShopPacks.begin(), Shop().ListShopPacks.end(),
                               [&](const ShopPack& p) { return p.CodeName == code; });
        EXPECT_NE(it, Shop().ListShopPacks.end()) << EnumName(code);
        return *it;
    }
    // Builds an instance separate from the one a UserProfile holds in IAP, so what it contains
    // comes from loading and not from an earlier object's memory.
    static IAPData Loaded() {
        IAPData iap;
        iap.Load();
        return iap;
    }
    RARITY RarityOf(HERO hero) { return config->HeroSystemCfg->GetHeroByName(hero)->Rarity; }
};

TEST_F(IAPDataTest, BuyingTwiceKeepsOneRecordWithTheCountAndTheLastTime) {
    IAPData iap = Loaded();
    EXPECT_EQ(iap.GetPack(SHOP_PACK::GemPack1), nullptr);
    iap.Add(SHOP_PACK::GemPack1);
    // The two purchases must have different times: 90 seconds after the clock's start at midnight
    // gives the 00:01:30 expected in the store below.
    app.clock().Advance(90.0);
    iap.Add(SHOP_PACK::GemPack1);

    ASSERT_EQ(iap.ListData.size(), 1u);
    EXPECT_EQ(iap.GetPack(SHOP_PACK::GemPack1)->BuyCount, 2);
    EXPECT_EQ(iap.GetPack(SHOP_PACK::GemPack1)->LastBuy, app.clock().Now());
    // There is no Save call in this test, so these values show that Add itself writes the record.
    EXPECT_EQ(ReadStored("IAPData_GemPack1_BuyCount"), StoredValue(2));
    EXPECT_EQ(ReadStored("IAPData_GemPack1_LastBuy"), StoredValue("01/01/2024 00:01:30"));
}

TEST_F(IAPDataTest, APackIsAvailableBelowItsLimitAndAlwaysWithoutOne) {
    Row(SHOP_PACK::GemPack1).LimitBuy = 3;
    Row(SHOP_PACK::GemPack2).LimitBuy = 0;
    struct Case {
        SHOP_PACK pack;
        int buys;
        bool available;
    };
    // With a limit of 3, two purchases leave one more and the third closes the pack. A limit of 0
    // means unlimited, so 50 purchases still leave it available.
    for (const Case& c : {Case{SHOP_PACK::GemPack1, 2, true}, Case{SHOP_PACK::GemPack1, 3, false},
                          Case{SHOP_PACK::GemPack2, 50, true}}) {
        PackData record(c.pack, app.clock().Now(), c.buys);
        EXPECT_EQ(record.IsAvailable(), c.available) << EnumName(c.pack) << " after " << c.buys;
    }
    // A replaced shop table is looked up again.
    PackData record(SHOP_PACK::GemPack1, app.clock().Now(), 3);
    EXPECT_FALSE(record.IsAvailable());
    // The table is copied and the pointer swapped, so a record that held on to its old row or
    // limit would still answer no. Three purchases reach the old limit of 3 but stay below the new
    // one of 5.
    auto replaced = std::make_shared<IAPSystem>(Shop());
    for (ShopPack& p : replaced->ListShopPacks)
        if (p.CodeName == SHOP_PACK::GemPack1) p.LimitBuy = 5;
    config->IAPSystemCfg = replaced;
    EXPECT_TRUE(record.IsAvailable());
}

TEST_F(IAPDataTest, AStoredCountOfZeroIsNoRecordAndADroppedRecordStaysDropped) {
    engine::Prefs::Protected().SetInt("IAPData_GoldPack1_BuyCount", 0);
    // The date alone must not bring a record to life; the count of 0 decides.
    engine::Prefs::Protected().SetString("IAPData_GoldPack1_LastBuy", "02/01/2024 10:00:00");
    IAPData iap = Loaded();
    EXPECT_EQ(iap.GetPack(SHOP_PACK::GoldPack1), nullptr);

    iap.Add(SHOP_PACK::DiamondPack2);
    iap.Add(SHOP_PACK::GemPack2);
    // The day's reset drops a daily pack's record: it must not come back at the next launch.
    std::erase_if(iap.ListData, [](const PackData& p) { return p.CodeName == SHOP_PACK::DiamondPack2; });
    // Erasing from ListData touches memory only, so this save has to make the stored keys of
    // DiamondPack2 load as no record.
    iap.Save(true);
    prefs.Reopen();
    IAPData next = Loaded();
    EXPECT_EQ(next.GetPack(SHOP_PACK::DiamondPack2), nullptr);
    ASSERT_NE(next.GetPack(SHOP_PACK::GemPack2), nullptr);

    // Bought again, it is a record once more.
    next.Add(SHOP_PACK::DiamondPack2);
    // Reopened with no Save after the Add, so the purchase must already be stored by then.
    prefs.Reopen();
    EXPECT_EQ(Loaded().GetPack(SHOP_PACK::DiamondPack2)->BuyCount, 1);
}

TEST_F(IAPDataTest, ARefreshOffersAtMostOneEpicAndOneLegendHeroPackWithTheirHeroes) {
    IAPData iap = Loaded();
    // The sizes checked below rely on this configured count, so a changed config stops the test
    // here.
    ASSERT_EQ(Shop().BlackMarketCount, 6);
    int epicRefreshes = 0;
    int legendRefreshes = 0;
    for (int round = 0; round < 300; ++round) {
        // Seeding with the round number makes each draw repeatable: a failure in round 17 can be
        // reproduced with seed 17.
        engine::Random::Seed(round);
        // The heroes are noted before the refresh because one is redrawn only when its kind of
        // pack lands in the offer; otherwise the old hero has to stay.
        HERO epicBefore = iap.RandomEpicCodeName;
        HERO legendBefore = iap.RandomLegendCodeName;
        iap.RefreshBlackMarket(true);
        ASSERT_EQ(iap.BlackMarketPacks.size(), 6u);
        int epic = 0;
        int legend = 0;
        for (SHOP_PACK pack : iap.BlackMarketPacks) {
            ASSERT_EQ(Row(pack).ShopTab, SHOP_TAB::BLACK_MARKET) << EnumName(pack);
            // The bool adds 0 or 1, so the sum is the number of such packs in this offer.
            epic += IAPData::IsEpicHeroPack(pack);
            legend += IAPData::IsLegendHeroPack(pack);
        }
        ASSERT_LE(epic, 1);
        ASSERT_LE(legend, 1);
        if (legend == 1) {
            ++legendRefreshes;
            EXPECT_EQ(RarityOf(iap.RandomLegendCodeName), RARITY::LEGENDARY);
        } else {
            EXPECT_EQ(iap.RandomLegendCodeName, legendBefore);
        }
        if (epic == 1) {
            ++epicRefreshes;
            EXPECT_EQ(RarityOf(iap.RandomEpicCodeName), RARITY::EPIC);
        } else {
            EXPECT_EQ(iap.RandomEpicCodeName, epicBefore);
        }
    }
    // Both kinds turn up, and not every time.
    EXPECT_GT(epicRefreshes, 0);
    EXPECT_LT(epicRefreshes, 300);
    EXPECT_GT(legendRefreshes, 0);
    EXPECT_LT(legendRefreshes, 300);
}

TEST_F(IAPDataTest, ARefreshClearsTheBlackMarketCountsAndRevealsAndTheAdsOnlyWhenAsked) {
    IAPData iap = Loaded();
    iap.Add(SHOP_PACK::BlackMarket_Drone1);
    iap.Add(SHOP_PACK::BlackMarket_Drone1);
    iap.Add(SHOP_PACK::GemPack1);
    // One bit per slot, so six set bits mean that all six slots are revealed.
    iap.BlackMarketItemRevealedIndex = 0b111111;
    iap.RefreshBlackMarketCount = 2;
    EXPECT_TRUE(iap.BlackMarketRevealedAllItem());

    iap.RefreshBlackMarket(false);
    // The refresh zeroes the count but leaves the record in ListData, so GetPack still finds it
    // here. Only the next load drops it, because its stored count is 0.
    EXPECT_EQ(iap.GetPack(SHOP_PACK::BlackMarket_Drone1)->BuyCount, 0);
    EXPECT_EQ(iap.GetPack(SHOP_PACK::GemPack1)->BuyCount, 1);
    EXPECT_EQ(iap.BlackMarketItemRevealedIndex, 0);
    EXPECT_FALSE(iap.BlackMarketRevealedAllItem());
    // The argument decides about this counter alone: false keeps the 2, true sets it back to 0.
    EXPECT_EQ(iap.RefreshBlackMarketCount, 2);
    iap.RefreshBlackMarket(true);
    EXPECT_EQ(iap.RefreshBlackMarketCount, 0);

    // Saved with upload; a count of 0 loads as no record.
    EXPECT_EQ(ReadStored("IAPData_BlackMarket_Drone1_BuyCount"), StoredValue(0));
    prefs.Reopen();
    IAPData next = Loaded();
    EXPECT_EQ(next.GetPack(SHOP_PACK::BlackMarket_Drone1), nullptr);
    EXPECT_EQ(next.BlackMarketPacks, iap.BlackMarketPacks);
}

TEST_F(IAPDataTest, APoolThatCannotFillTheOfferFillsWhatItCan) {
    // Only hero packs left on the black market tab: one epic and one legend can be placed.
    std::erase_if(Shop().ListShopPacks, [](const ShopPack& p) {
        return p.ShopTab == SHOP_TAB::BLACK_MARKET && !IAPData::IsEpicHeroPack(p.CodeName) &&
               !IAPData::IsLegendHeroPack(p.CodeName);
    });
    IAPData iap = Loaded();
    testing_support::LogCapture log;
    iap.RefreshBlackMarket(true);
    ASSERT_EQ(iap.BlackMarketPacks.size(), 2u);
    // Exactly one of the two is an epic hero pack, in either order; the other can then only be the
    // legend one.
    EXPECT_NE(IAPData::IsEpicHeroPack(iap.BlackMarketPacks[0]),
              IAPData::IsEpicHeroPack(iap.BlackMarketPacks[1]));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "fills only 2 of 6"));

    // No black-market pack at all: an empty offer, refreshed again at the next load.
    std::erase_if(Shop().ListShopPacks,
                  [](const ShopPack& p) { return p.ShopTab == SHOP_TAB::BLACK_MARKET; });
    // The instance still holds two packs from the refresh above, so an empty result shows that the
    // old offer is discarded even when nothing can replace it.
    iap.RefreshBlackMarket(true);
    EXPECT_TRUE(iap.BlackMarketPacks.empty());
}

TEST_F(IAPDataTest, AllRevealedNeedsEverySlotOfTheOffer) {
    IAPData iap;
    struct Case {
        int count;
        int flags;
        bool all;
    };
    // 0b110111 lacks bit 3, and 0b11111 covers five slots of six. Zero slots are complete with no
    // flags. With 32 slots the sign bit counts too: -1 has every bit set, while 0x7FFFFFFF lacks
    // bit 31. Shifting a 32-bit 1 by 32 is undefined in C++, so that count needs its own care when
    // building a mask.
    for (const Case& c : {Case{6, 0b111111, true}, Case{6, 0b110111, false}, Case{6, 0b11111, false},
                          Case{0, 0, true}, Case{32, -1, true}, Case{32, 0x7FFFFFFF, false}}) {
        Shop().BlackMarketCount = c.count;
        iap.BlackMarketItemRevealedIndex = c.flags;
        EXPECT_EQ(iap.BlackMarketRevealedAllItem(), c.all) << c.count << " slots, flags " << c.flags;
    }
}

TEST_F(IAPDataTest, TheLoadDropsSalesThatRanThreeDaysAndFillsAnEmptyBlackMarket) {
    const DateTime now = app.clock().Now();
    {
        IAPData iap = Loaded();
        // The limit is 72 hours and is inclusive: a sale started exactly three days ago is
        // dropped, one started 71 hours ago stays. Both kinds of sale get the same pair of ages.
        iap.listActiveSaleLegend = {{SHOP_PACK::Sale_Legend1, now.AddDays(-3), HERO::LISA, ELEMENT::FIRE},
                                    {SHOP_PACK::Sale_Legend2, now.AddHours(-71), HERO::GON, ELEMENT::WOOD}};
        iap.dicActiveSaleLevelup = {{SHOP_PACK::Sale_Levelup40, now.AddDays(-3)},
                                    {SHOP_PACK::Sale_Levelup60, now.AddHours(-71)}};
        iap.Save(true);
    }
    prefs.Reopen();
    UserProfile& p = NewProfile();
    p.LoadData();
    ASSERT_EQ(p.IAP->listActiveSaleLegend.size(), 1u);
    EXPECT_EQ(p.IAP->listActiveSaleLegend[0].packName, SHOP_PACK::Sale_Legend2);
    EXPECT_EQ(p.IAP->dicActiveSaleLevelup.size(), 1u);
    EXPECT_EQ(p.IAP->dicActiveSaleLevelup.count(SHOP_PACK::Sale_Levelup60), 1u);
    EXPECT_EQ(p.IAP->BlackMarketPacks.size(), 6u);

    // The relaunch destroys the first profile: keep what it held.
    auto sales = p.IAP->listActiveSaleLegend;
    auto blackMarket = p.IAP->BlackMarketPacks;
    UserProfile& next = Relaunch();
    EXPECT_EQ(next.IAP->listActiveSaleLegend, sales);
    EXPECT_EQ(next.IAP->BlackMarketPacks, blackMarket) << "a filled offer is kept";
}

TEST_F(IAPDataTest, AStoredLevelUpSaleOfAnUnknownPackIsSkipped) {
    engine::Prefs::Protected().SetString(
        "IAPData_dicActiveSaleLevelup",
        R"({"Sale_Levelup80":"2024-01-01T00:00:00","Sale_Nothing":"2024-01-01T00:00:00"})");
    testing_support::LogCapture log;
    IAPData iap = Loaded();
    EXPECT_EQ(iap.dicActiveSaleLevelup.size(), 1u);
    EXPECT_EQ(iap.dicActiveSaleLevelup.count(SHOP_PACK::Sale_Levelup80), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Sale_Nothing"));
}

TEST_F(IAPDataTest, AStoredOfferedLegendSaleOfNoHeroOrWithoutAWholeStepIsSkippedAlone) {
    engine::Prefs::Protected().SetString(
        "IAPData_dicUnlockSaleLegend", R"({"LISA":1,"Nobody":0,"TUYU":"two","GON":1.5,"NONE":0,"WANDA":0})");
    testing_support::LogCapture log;
    IAPData iap = Loaded();
    EXPECT_EQ(iap.dicUnlockSaleLegend, (std::map<HERO, int>{{HERO::LISA, 1}, {HERO::WANDA, 0}}));
    for (const char* name : {"Nobody", "TUYU", "GON", "NONE"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, name)) << name;
}

}  // namespace
