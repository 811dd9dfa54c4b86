/*
 * Checks the shop tables in two ways. The fixture tests read a small partial shop without full
 * validation and cover lookups, reward lists, prices and cloning. The validation tests start from
 * the shipped shop, confirm that every pack code has a row, and then break copies of it to see
 * where each fault is reported. Rewards and costs share one list form, in which a cost is a
 * negative amount.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "game/config/IAPSystem.h"

namespace {

class IAPSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A partial shop (duplicate rows, few packs): fields only.
        cfg = LoadFields<IAPSystem>(CampaignFixture("IAPSystem.json"));
        ASSERT_NE(cfg, nullptr);
    }
    // The ASSERT macros return without a value, which a function returning a reference cannot do,
    // so a lookup that fails is recorded with EXPECT and the code's name. Ask only for packs the
    // fixture holds. The reference points into cfg and lives as long as it does.
    const ShopPack& Pack(SHOP_PACK code) {
        const ShopPack* p = cfg->GetShopPack(code);
        EXPECT_NE(p, nullptr) << EnumName(code);
        return *p;
    }
    std::unique_ptr<IAPSystem> cfg;
};

TEST_F(IAPSystemTest, LookupsTakeTheFirstRow) {
    EXPECT_EQ(Pack(SHOP_PACK::DiamondPack1).RewardQuantity[0], 80);
    ASSERT_NE(cfg->GetIAP(IAP_PRODUCT::diamondpack1), nullptr);
    EXPECT_FLOAT_EQ(cfg->GetIAP(IAP_PRODUCT::diamondpack1)->Price, 0.99f);
    EXPECT_EQ(cfg->GetIAP(IAP_PRODUCT::battlepass), nullptr);
    EXPECT_EQ(cfg->GetShopPack(SHOP_PACK::GoldPack1), nullptr);
    EXPECT_EQ(cfg->GetShopPack(SHOP_PACK::Sale_Levelup40), nullptr);  // sales live in their own list
    ASSERT_NE(cfg->GetShopSalePack(SHOP_PACK::Sale_Levelup40), nullptr);
    // Both sides are pointers to the same row of the config that is passed in, not equal copies.
    EXPECT_EQ(Pack(SHOP_PACK::DiamondPack1).GetIAPProduct(*cfg), cfg->GetIAP(IAP_PRODUCT::diamondpack1));
    // The name is the prefix joined to the product's enum name, so renaming an enum member changes
    // the store id.
    EXPECT_EQ(cfg->GetIAP(IAP_PRODUCT::diamondpack1)->GetProductName(cfg->ProductPrefix),
              "com.example.diamondpack1");
    EXPECT_EQ(cfg->GetProductName(IAP_PRODUCT::premiumsubpack), "com.example.premiumsubpack");
}

TEST_F(IAPSystemTest, PacksOfATabInListOrder) {
    auto market = cfg->GetAllPack(SHOP_TAB::BLACK_MARKET);
    ASSERT_EQ(market.size(), 3u);
    EXPECT_EQ(market[0]->CodeName, SHOP_PACK::BlackMarket_Legend1);
    EXPECT_EQ(market[1]->CodeName, SHOP_PACK::BlackMarket_Epic1);
    EXPECT_EQ(market[2]->CodeName, SHOP_PACK::BlackMarket_EvoStone1);
    // A tab without packs gives an empty list.
    EXPECT_TRUE(cfg->GetAllPack(SHOP_TAB::TOKEN_TRADE).empty());
}

TEST_F(IAPSystemTest, RandomHeroEntriesBecomeTheDrawnHeroOrAreLeftOut) {
    const ShopPack& legend = Pack(SHOP_PACK::BlackMarket_Legend1);
    // HERO::NONE means that no hero was drawn; the random entry is then dropped, not passed on
    // under its placeholder code.
    EXPECT_EQ(legend.GetRewards(HERO::NONE, HERO::NONE), (ConfigRewardList{{"GEM", 100, 0}}));
    // The second argument fills the legend entry and is used here, while PIKA is ignored. In the
    // epic pack below it is the first argument that counts.
    EXPECT_EQ(legend.GetRewards(HERO::PIKA, HERO::AKASHA),
              (ConfigRewardList{{"GEM", 100, 0}, {"AKASHA", 1, 0}}));
    // Equal entries merge.
    EXPECT_EQ(Pack(SHOP_PACK::BlackMarket_Epic1).GetRewards(HERO::PIKA, HERO::NONE),
              (ConfigRewardList{{"PIKA", 1, 0}, {"GEM", 12, 0}}));
}

TEST_F(IAPSystemTest, ShownRewardsLeaveOutBuffs) {
    const ShopPack& sub = Pack(SHOP_PACK::PremiumSubPack);
    EXPECT_EQ(sub.GetVisualReward(HERO::NONE, HERO::NONE), (ConfigRewardList{{"GOLD", 5000, 0}}));
    // The full list has three rewards, so two of them are buffs hidden from the shown list.
    EXPECT_EQ(sub.GetRewards(HERO::NONE, HERO::NONE).size(), 3u);
}

TEST_F(IAPSystemTest, CostIsOneNegativeEntryAndAllRewardsAreAsAuthored) {
    const ShopPack& legend = Pack(SHOP_PACK::BlackMarket_Legend1);
    EXPECT_EQ(legend.GetCost(), (ConfigRewardList{{"DIAMOND", -500, 0}}));
    // The random entry stays unresolved here, and the cost follows the rewards as a negative
    // amount.
    EXPECT_EQ(legend.GetAllRewardList(),
              (ConfigRewardList{{"GEM", 100, 0}, {"RANDOM_LEGEND", 1, 0}, {"DIAMOND", -500, 0}}));
    EXPECT_TRUE(Pack(SHOP_PACK::DiamondPack1).GetCost().empty());  // a store pack has no in-game price
}

TEST_F(IAPSystemTest, CloneIsBoughtOnceAndOwnsItsRewards) {
    const ShopPack& legend = Pack(SHOP_PACK::BlackMarket_Legend1);
    ShopPack copy = legend.Clone();
    EXPECT_EQ(legend.LimitBuy, 0);
    // The clone's limit is set to 1 and not copied; the source keeps its 0.
    EXPECT_EQ(copy.LimitBuy, 1);
    EXPECT_EQ(copy.CodeName, legend.CodeName);
    EXPECT_EQ(copy.CostQuantity, 500);
    // A sale offer rewrites its first reward; the table keeps its own.
    copy.RewardCodeName[0] = "LISA";
    EXPECT_EQ(legend.RewardCodeName[0], "GEM");
}

TEST(IAPSystemValidation, ShippedShopHasEveryPackAndProduct) {
    CheckedTable<IAPSystem> loaded("IAPSystem.json", ShippedTable("IAPSystem.json"));
    ASSERT_NE(loaded.table, nullptr) << loaded.Faults();
    // Sale packs have their own list, so a code counts as present when either lookup finds it.
    for (SHOP_PACK code : EnumValuesBeforeTotal<SHOP_PACK>())
        EXPECT_TRUE(loaded.table->GetShopPack(code) || loaded.table->GetShopSalePack(code)) << EnumName(code);
}

TEST(IAPSystemValidation, BrokenShopsAreRefused) {
    using nlohmann::json;
    json good = ShippedTable("IAPSystem.json");
    // Finds a row by its code name, so the edits below do not depend on the order of the shipped
    // table. A name that is not found gives index 0.
    auto packIndex = [](const json& d, const char* name) {
        for (std::size_t i = 0; i < d["ListShopPacks"].size(); ++i)
            if (d["ListShopPacks"][i]["CodeName"] == name) return i;
        return std::size_t(0);
    };
    // Static because the edit lambdas below capture nothing and can still name variables of static
    // storage. They must be set before the case list, which reads the row paths.
    static std::size_t gold = packIndex(good, "GoldPack1");
    static std::size_t daily = packIndex(good, "Daily_Pack1");
    static std::string goldRow = "ListShopPacks[" + std::to_string(gold) + "]";
    static std::string dailyRow = "ListShopPacks[" + std::to_string(daily) + "]";
    ExpectEachRefused<IAPSystem>(
        "IAPSystem.json", good,
        {
            {"a pack without a row", [](json& d) { d["ListShopPacks"].erase(gold); }, "", "ListShopPacks"},
            {"a product without a price", [](json& d) { d["ListIAP"].erase(16); }, "", "ListIAP"},
            {"an unknown pack", [](json& d) { d["ListShopPacks"][gold]["CodeName"] = "GoldPack9"; }, goldRow,
             "CodeName"},
            {"an unknown reward code",
             [](json& d) { d["ListShopPacks"][gold]["RewardCodeName"][0] = "GOLDEN"; }, goldRow,
             "RewardCodeName[0]"},
            {"an in-game pack without a price",
             [](json& d) { d["ListShopPacks"][daily].erase("CostCodeName"); }, dailyRow, "CostCodeName"},
            {"rewards not parallel", [](json& d) { d["ListShopPacks"][daily]["RewardQuantity"].erase(1); },
             dailyRow, "RewardQuantity"},
            {"a follow-up sale without a row",
             [](json& d) {
                 auto& sales = d["ListShopSale"];
                 for (std::size_t i = 0; i < sales.size(); ++i)
                     if (sales[i]["CodeName"] == "Sale_Levelup40_2") {
                         // Erasing shifts the later rows down, so the loop stops right after it.
                         sales.erase(i);
                         break;
                     }
             },
             "", "ListShopSale"},
            {"a power-up pack on another tab",
             [](json& d) {
                 for (auto& p : d["ListShopPacks"])
                     if (p["CodeName"] == "PowerUp_Pack9") p["ShopTab"] = "DAILY_PACK";
             },
             "", "ListShopPacks"},
        });
}

}  // namespace
