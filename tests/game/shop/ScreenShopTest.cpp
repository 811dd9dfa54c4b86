/*
 * Covers the whole shop screen: which tab it opens on, when tabs vanish, and how rows in the
 * different tabs react to purchases, the clock and the daily reset. Most tests put the profile
 * into a state first, open the shop with Show, and then drive it by taps, ticks or hub events. The
 * sale, newbie and bonus states live in the profile's IAP data, so a test can change them behind
 * an open screen and check that the screen follows.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/data/OtherData.h"
#include "game/data/SaleLegendData.h"
#include "game/shop/ScreenShop.h"
#include "game/shop/ShopDailyBonusItem.h"
#include "game/shop/ShopDailyItem.h"
#include "game/shop/ShopPowerUpItem.h"
#include "game/shop/ShopSaleItem.h"
#include "game/shop/ShopTabItem.h"
#include "game/shop/ShopTabPowerUpController.h"
#include "tests/game/shop/ShopFixture.h"

namespace {

class ScreenShopTest : public ShopTest {
  protected:
    // Gives null when the shop no longer lists the tab, which the newbie test relies on to see
    // that the tab was removed and not merely hidden.
    ShopTabItem* Tab(ScreenShop* shop, SHOP_TAB tab) {
        for (auto& t : shop->listTab)
            if (t->Tab == tab) return t.get();
        return nullptr;
    }
    // Writes the purchase records straight into the profile, with no payment, so no balance is
    // needed. The packs come from the tab's own list, so one added there later is covered as well.
    void BuyAllNewbiePacks() {
        for (const ShopPack& pack : ShopTabController::PacksOf(SHOP_TAB::NEWBIE_PACK))
            profile->IAP->Add(pack.CodeName);
    }
    // Takes the moment the sale began. A level-up sale runs for three days from there, so a test
    // picks the time left by how far back it sets the start.
    void StartLevelUpSale(const engine::DateTime& start) {
        profile->IAP->dicActiveSaleLevelup[SHOP_PACK::Sale_Levelup40] = start;
    }
};

// Only a request for the hero tab is redirected. A running sale wins over unbought newbie packs,
// and with neither the hero tab itself opens; other tabs open as asked, whatever is running.
TEST(ShopTabChoiceTest, TheHeroTabGivesWayToASaleThenToNewbiePacks) {
    struct Case {
        SHOP_TAB asked;
        bool sale, newbie;
        SHOP_TAB opened;
    };
    const Case cases[] = {
        {SHOP_TAB::HERO_PACK, true, true, SHOP_TAB::SALE_PACK},
        {SHOP_TAB::HERO_PACK, false, true, SHOP_TAB::NEWBIE_PACK},
        {SHOP_TAB::HERO_PACK, false, false, SHOP_TAB::HERO_PACK},
        {SHOP_TAB::SUBSCRIPTION, true, true, SHOP_TAB::SUBSCRIPTION},
        {SHOP_TAB::POWER_UP_RESOURCE, false, true, SHOP_TAB::POWER_UP_RESOURCE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreenShop::ChooseTab(c.asked, c.sale, c.newbie), c.opened)
            << EnumName(c.asked) << " sale " << c.sale << " newbie " << c.newbie;
}

TEST_F(ScreenShopTest, TheNewbieTabGoesForTheRunOnceEveryNewbiePackIsBought) {
    ScreenShop* shop = ScreenShop::Show(SHOP_TAB::HERO_PACK);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->SelectedTab(), SHOP_TAB::NEWBIE_PACK);
    EXPECT_FALSE(shop->shopTabSale->gameObject()->activeSelf());
    EXPECT_EQ(Rows(shop->shopTabNewbie->controller.get()).size(), 7u);
    shop->Close();
    app.StepSeconds(1);

    BuyAllNewbiePacks();
    shop = ScreenShop::Show(SHOP_TAB::HERO_PACK);
    EXPECT_EQ(shop->SelectedTab(), SHOP_TAB::HERO_PACK);
    // The shop remembers that the newbie tab is gone. Without this flag the cleared records below
    // would make the packs look unbought and bring the tab back.
    EXPECT_TRUE(shop->isHideNewbie);
    EXPECT_FALSE(shop->shopTabNewbie->gameObject()->activeSelf());
    EXPECT_EQ(Tab(shop, SHOP_TAB::NEWBIE_PACK), nullptr);
    // Gone for good: a newbie record dropped later does not bring it back.
    profile->IAP->ListData.clear();
    shop->Close();
    app.StepSeconds(1);
    shop = ScreenShop::Show(SHOP_TAB::HERO_PACK);
    EXPECT_EQ(shop->SelectedTab(), SHOP_TAB::HERO_PACK);
    EXPECT_FALSE(shop->shopTabNewbie->gameObject()->activeSelf());
}

TEST_F(ScreenShopTest, ARunningSaleOpensItsTabUntilItEndsAndCannotBeBoughtAfter) {
    Hold(RESOURCE::DIAMOND, 5000);
    StartLevelUpSale(Now().AddDays(-3).AddSeconds(2));  // two seconds left
    ScreenShop* shop = ScreenShop::Show(SHOP_TAB::HERO_PACK);
    EXPECT_EQ(shop->SelectedTab(), SHOP_TAB::SALE_PACK);
    auto rows = Rows<ShopSaleItem>(shop->shopTabSale->controller.get());
    ASSERT_EQ(rows.size(), 1u);
    // Kept past the end of the sale on purpose, to try a purchase through a row that was built
    // while the sale still ran.
    ShopSaleItem* row = rows[0];
    EXPECT_EQ(TextOf(row->txtTime.get()), "00:00:02");
    EXPECT_TRUE(row->objIconSaleLvlUp->activeSelf());
    // Asked for subscriptions, the shop opens there even while a sale runs.
    shop->OnAppear(SHOP_TAB::SUBSCRIPTION);
    EXPECT_EQ(shop->SelectedTab(), SHOP_TAB::SUBSCRIPTION);
    // Goes back to the sale tab, so that the end of the sale has to move the selection away from
    // it.
    shop->OnAppear(SHOP_TAB::HERO_PACK);

    int reloads = 0;
    hub->OnReloadShopSale.AddListener(this, 7, [&] { ++reloads; });
    // The clock moves first, so the tick finds the sale already at its end.
    app.clock().Advance(2);
    Tick();
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(profile->IAP->dicActiveSaleLevelup.empty());
    EXPECT_FALSE(shop->shopTabSale->gameObject()->activeSelf());
    // The selection falls back to the hero tab itself, although no newbie pack has been bought in
    // this test; the redirect seen on opening does not apply here.
    EXPECT_EQ(shop->SelectedTab(), SHOP_TAB::HERO_PACK);

    // The row still standing elsewhere (or the popup) cannot sell it now.
    row->BuyPack();
    // An unchanged balance and no follow-up sale together show that the purchase was refused as a
    // whole.
    EXPECT_EQ(profile->GetResouces(RESOURCE::DIAMOND), 5000);
    EXPECT_EQ(profile->IAP->dicActiveSaleLevelup.count(SHOP_PACK::Sale_Levelup40_2), 0u);
}

// Both kinds of sale are left in the profile well past their end, as after a long absence.
TEST_F(ScreenShopTest, ASaleEndedLongAgoIsDroppedAtOpeningAndRefusedAtPurchase) {
    Hold(RESOURCE::DIAMOND, 5000);
    StartLevelUpSale(Now().AddDays(-10));
    SaleLegendData legend;
    legend.packName = SHOP_PACK::Sale_Legend1;
    legend.timeBegin = Now().AddDays(-4);
    legend.heroName = HERO::AKASHA;
    profile->IAP->listActiveSaleLegend = {legend};
    ShopPack offer = Sale(SHOP_PACK::Sale_Legend1).Clone();
    // The offer names the same hero as the stored sale, so a mismatch between the two cannot be
    // the reason for the refusal.
    offer.RewardCodeName[0] = "AKASHA";
    profile->OnBuySaleLegendPack(offer);
    EXPECT_EQ(profile->GetResouces(RESOURCE::DIAMOND), 5000);
    // Checked before the shop is opened: the refused purchase alone has already cleared the ended
    // sales, the level-up one included.
    EXPECT_TRUE(profile->IAP->listActiveSaleLegend.empty());
    EXPECT_TRUE(profile->IAP->dicActiveSaleLevelup.empty());
    ScreenShop* shop = ScreenShop::Show(SHOP_TAB::HERO_PACK);
    EXPECT_FALSE(shop->shopTabSale->gameObject()->activeSelf());
}

TEST_F(ScreenShopTest, TheFreebieIndicatorSaysNewUntilTodaysGiftsAreTaken) {
    // At 22:30 an hour and a half is left until midnight, hence 01:30:00 below. The next midnight
    // falls in another month, so simply adding one to the day number would not give a valid date.
    app.clock().SetLocal(engine::DateTime(2024, 1, 31, 22, 30, 0));  // the last day of a month
    ScreenShop* shop = ScreenShop::Show(SHOP_TAB::HERO_PACK);
    EXPECT_EQ(TextOf(shop->freebieDurationLb.get()), "NEW");
    EXPECT_TRUE(shop->freebieHighlight->activeSelf());
    // With the index at 5 the indicator has no gift left to announce and shows the time until the
    // next day instead.
    profile->Other->FreebieIndex = 5;
    Tick();
    EXPECT_EQ(TextOf(shop->freebieDurationLb.get()), "01:30:00");
    EXPECT_FALSE(shop->freebieHighlight->activeSelf());
}

TEST_F(ScreenShopTest, BuyingTheFirstPowerUpPackOfAChainShowsItsSecond) {
    Hold(RESOURCE::DIAMOND, 5000);
    ScreenShop* shop = ScreenShop::Show(SHOP_TAB::POWERUP_PACK);
    auto* list = dynamic_cast<ShopTabPowerUpController*>(Tab(shop, SHOP_TAB::POWERUP_PACK)->controller.get());
    ASSERT_NE(list, nullptr);
    // Reads the codes afresh on each call, since a purchase changes what a slot shows.
    auto shown = [&] {
        std::vector<std::string> codes;
        for (auto& row : list->listItem) codes.push_back(row->CodeName);
        return codes;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"PowerUp_Pack1", "PowerUp_Pack2", "PowerUp_Pack3"}));
    // Slot 1 walks along its chain from PowerUp_Pack2 to PowerUp_Pack5 and then PowerUp_Pack8,
    // while its neighbours stay as they are. The slot is looked up again for every tap instead of
    // keeping a pointer to the row.
    Tap(list->listItem[1]->Interaction.get());
    EXPECT_EQ(shown(), (std::vector<std::string>{"PowerUp_Pack1", "PowerUp_Pack5", "PowerUp_Pack3"}));
    Tap(list->listItem[1]->Interaction.get());
    Tap(list->listItem[1]->Interaction.get());
    // The last of a chain stays, sold out.
    EXPECT_EQ(shown()[1], "PowerUp_Pack8");
    EXPECT_TRUE(list->listItem[1]->IsSoldOut());
    EXPECT_FALSE(list->listItem[1]->cost->gameObject()->activeSelf());
}

TEST_F(ScreenShopTest, AWeeklyPackCountsDownToTheWeeklyReset) {
    // 25 hours ahead, which is shown as one day and one hour.
    profile->Other->TimeEndWeeklyPack = Now().AddDays(1).AddHours(1);
    ScreenShop* shop = ScreenShop::Show(SHOP_TAB::WEEKLY_PACK);
    auto* row = dynamic_cast<ShopDailyItem*>(Rows(Tab(shop, SHOP_TAB::WEEKLY_PACK)->controller.get())[0]);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->typeItem, SHOP_LIMITED::WEEKLY);
    EXPECT_EQ(TextOf(row->txtTime.get()), "01d01:00:00");
    // The end is changed while the row is already on screen. The row reaching zero two seconds
    // later shows that it reads the profile's current value at the tick, not the one it was built
    // with.
    profile->Other->TimeEndWeeklyPack = Now().AddSeconds(2);
    app.clock().Advance(2);
    Tick();
    EXPECT_EQ(TextOf(row->txtTime.get()), "00:00:00");
}

TEST_F(ScreenShopTest, TheDailyBonusWaitsForItsThreePacksAndReturnsTheNextDay) {
    ScreenShop* shop = ScreenShop::Show(SHOP_TAB::DAILY_BONUS_PACK);
    auto* list = Tab(shop, SHOP_TAB::DAILY_BONUS_PACK)->controller.get();
    auto* bonus = list->GetComponentInChildren<ShopDailyBonusItem>();
    ASSERT_NE(bonus, nullptr);
    EXPECT_FALSE(bonus->Interaction->IsInteractable());
    // Two of the three packs are not enough, and the order of buying does not matter: the first
    // pack comes last here.
    profile->IAP->Add(SHOP_PACK::DailyBonus_Pack2);
    profile->IAP->Add(SHOP_PACK::DailyBonus_Pack3);
    bonus->CheckAvailable();
    EXPECT_FALSE(bonus->Interaction->IsInteractable());
    profile->IAP->Add(SHOP_PACK::DailyBonus_Pack1);
    // This time the check is reached through the event, where the step above called CheckAvailable
    // itself.
    hub->OnBuyDailyBonus.Raise();
    ASSERT_TRUE(bonus->Interaction->IsInteractable());
    const std::int64_t stones = profile->GetResouces(RESOURCE::EVO_STONE);
    Tap(bonus->Interaction.get());
    EXPECT_EQ(profile->GetResouces(RESOURCE::EVO_STONE), stones + 100);
    EXPECT_FALSE(bonus->Interaction->IsInteractable());
    bonus->BuyPack();  // a second claim pays nothing
    EXPECT_EQ(profile->GetResouces(RESOURCE::EVO_STONE), stones + 100);
    // The next day's reset clears the claim: usable again once the packs are bought again.
    hub->OnResetNewDay.Raise();
    app.Step();
    EXPECT_FALSE(profile->IAP->isBuyDailyBonus);
    // The reset takes away the earlier purchases along with the claim, so all three packs are
    // needed once more.
    for (SHOP_PACK p :
         {SHOP_PACK::DailyBonus_Pack1, SHOP_PACK::DailyBonus_Pack2, SHOP_PACK::DailyBonus_Pack3})
        profile->IAP->Add(p);
    hub->OnBuyDailyBonus.Raise();
    EXPECT_TRUE(bonus->Interaction->IsInteractable());
}

}  // namespace
