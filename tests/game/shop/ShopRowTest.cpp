/*
 * Tests single shop rows in a list built on a canvas of their own, without the full shop screen. A
 * list is filled by tab or by an explicit set of packs, and the same list is often filled again to
 * check that reused rows carry nothing over. Purchases go through the row and are confirmed in the
 * profile, where GetPack gives the purchase record.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/FormationData.h"
#include "game/features/ProgressionLinks.h"
#include "game/ui/PopupNotify.h"
#include "game/ui/UISprite.h"
#include "tests/game/shop/ShopFixture.h"

namespace {

class ShopRowTest : public ShopTest {
  protected:
    void SetUp() override {
        ShopTest::SetUp();
        // The row template must be registered before MakeList asks for it by name.
        ShopBasicItem::RegisterTemplate();
        ProgressionLinks::MaxNoviceInBattle = [] { return 20; };
    }
    void TearDown() override {
        // The capacity hook is shared by the whole program, so it is reset to keep the value of 20
        // out of other tests.
        ProgressionLinks::Reset();
        ShopTest::TearDown();
    }
    // Replaces the whole field with n default entries; just their number matters to these tests.
    void NovicesOnField(int n) {
        profile->Formation->CampaignNovices.assign(static_cast<std::size_t>(n), {});
    }
};

TEST(ShopStockTest, NothingLeftShowsRed) {
    EXPECT_EQ(ShopBasicItem::StockText(2, 3), "2/3");
    EXPECT_EQ(ShopBasicItem::StockText(0, 3), "<color=#ff0000>0/3</color>");
}

TEST_F(ShopRowTest, TheListMakesOneRowPerPackInOrderAndHidesTheRest) {
    auto* list = MakeList(ShopBasicItem::kTemplate);
    list->InitTab(SHOP_TAB::HERO_PACK);
    std::vector<std::string> names;
    for (ShopBasicItem* row : Rows(list)) names.push_back(row->CodeName);
    EXPECT_EQ(names, (std::vector<std::string>{"HeroPack1", "HeroPack2", "HeroPack3", "HeroPack4",
                                               "HeroPack5", "HeroPack6", "HeroPack1Ruby", "HeroPack2Ruby"}));
    list->InitTab(SHOP_TAB::SUBSCRIPTION);
    ASSERT_EQ(Rows(list).size(), 3u);
    EXPECT_EQ(Rows(list)[0]->CodeName, "MonthlyAutoPlayPack");
    // A tab without packs must clear the three rows left by the one before.
    list->InitTab(SHOP_TAB::NONE);
    EXPECT_TRUE(Rows(list).empty());
}

TEST_F(ShopRowTest, PricesAreTheCostOrTheStorePrice) {
    auto* list = MakeList(ShopBasicItem::kTemplate);
    // HeroPack1 costs an in-game currency and DiamondPack1 has a store price, which is shown as
    // text with the currency icon turned off.
    list->Init({Pack(SHOP_PACK::HeroPack1), Pack(SHOP_PACK::DiamondPack1)});
    auto rows = Rows(list);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->cost->CodeName, "DIAMOND");
    EXPECT_EQ(TextOf(rows[0]->cost->QuantityLb.get()), "100");
    EXPECT_EQ(TextOf(rows[1]->cost->QuantityLb.get()), "0.99$");
    EXPECT_FALSE(rows[1]->cost->ItemIcon->image->enabled());
    // A reused row shows the cost icon again.
    list->Init({Pack(SHOP_PACK::HeroPack1)});
    // The second row had its icon turned off for DiamondPack1, was then hidden, and now comes back
    // for HeroPack1, so the icon has to be turned on again.
    list->Init({Pack(SHOP_PACK::DiamondPack1), Pack(SHOP_PACK::HeroPack1)});
    EXPECT_TRUE(Rows(list)[1]->cost->ItemIcon->image->enabled());
}

TEST_F(ShopRowTest, BuyingCountsUpToTheLimitThenTheRowIsSoldOut) {
    Hold(RESOURCE::GEM, 10000);
    auto* list = MakeList(ShopBasicItem::kTemplate);
    list->Init({Pack(SHOP_PACK::HeroPack2Ruby), Pack(SHOP_PACK::HeroPack1)});
    ShopBasicItem* limited = Rows(list)[0];
    EXPECT_EQ(TextOf(limited->stockLb.get()), "3/3");
    // Tap expects each click to land, so this also proves that the button stays usable up to the
    // third purchase.
    for (int i = 0; i < 3; ++i) Tap(limited->Interaction.get());
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), 10000 - 3 * 600);
    EXPECT_EQ(profile->IAP->GetPack(SHOP_PACK::HeroPack2Ruby)->BuyCount, 3);
    EXPECT_TRUE(limited->IsSoldOut());
    EXPECT_EQ(TextOf(limited->stockLb.get()), "<color=#ff0000>0/3</color>");
    EXPECT_FALSE(limited->Interaction->gameObject()->activeSelf());
    EXPECT_TRUE(limited->buttonDisable->activeSelf());
    // A sold-out tap (the button is normally hidden) buys nothing.
    limited->BuyPack();
    EXPECT_EQ(profile->IAP->GetPack(SHOP_PACK::HeroPack2Ruby)->BuyCount, 3);

    // LimitBuy 0 is never sold out.
    Hold(RESOURCE::DIAMOND, 1000);
    ShopBasicItem* open = Rows(list)[1];
    // Five purchases at 100 use 500 of the 1000 diamonds, so the balance is never what stops them.
    for (int i = 0; i < 5; ++i) open->BuyPack();
    EXPECT_EQ(profile->IAP->GetPack(SHOP_PACK::HeroPack1)->BuyCount, 5);
    EXPECT_FALSE(open->IsSoldOut());
    EXPECT_TRUE(open->Interaction->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(open->stockLb.get()), "");

    // Too little to pay: the warning, nothing bought, still available.
    Hold(RESOURCE::DIAMOND, 50);
    open->BuyPack();
    EXPECT_EQ(warnings, (std::vector<std::string>{"INSUFFICIENT_RESOURCES_WARNING"}));
    EXPECT_EQ(profile->IAP->GetPack(SHOP_PACK::HeroPack1)->BuyCount, 5);
}

TEST_F(ShopRowTest, AHeroPackWaitsWhileTheFieldHoldsCapacityPlusTenNovices) {
    Hold(RESOURCE::NOVICE_PIECE, 1000);
    auto* list = MakeList(ShopBasicItem::kTemplate);
    list->Init({Pack(SHOP_PACK::NoviceTradePack1), Pack(SHOP_PACK::NoviceTradePack5)});
    ShopBasicItem* hero = Rows(list)[0];
    ShopBasicItem* gold = Rows(list)[1];
    // The capacity is 20 and ten more are tolerated, so 30 novices are the first number at which a
    // hero pack is held back.
    NovicesOnField(30);
    hero->BuyPack();
    // No record exists until a first purchase, so null means that nothing was bought.
    EXPECT_EQ(profile->IAP->GetPack(SHOP_PACK::NoviceTradePack1), nullptr);
    auto* notice = dynamic_cast<PopupNotify*>(gui->GetPanel(UI_PANEL::PopupNotify));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsOpen());
    gold->BuyPack();  // no hero in it: not held back
    EXPECT_EQ(profile->IAP->GetPack(SHOP_PACK::NoviceTradePack5)->BuyCount, 1);
    // One below the threshold, the same row sells without being rebuilt, so the field is counted
    // at each purchase.
    NovicesOnField(29);
    hero->BuyPack();
    EXPECT_EQ(profile->IAP->GetPack(SHOP_PACK::NoviceTradePack1)->BuyCount, 1);
}

}  // namespace
