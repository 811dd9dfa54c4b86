/*
 * Checks the popups that sell timed offers: what they show for a pack, how their countdown runs
 * out, and what closing or buying does to the sale. Each test passes Show a pack and an end time,
 * then reads labels, cells and rows. The countdown is driven by moving the clock and raising the
 * per-second event, while purchases are checked against the profile's balances and its map of
 * active level-up sales. Before a popup is shown again, the test closes it and steps a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/IAPSystem.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/IAPData.h"
#include "game/data/ResourceData.h"
#include "game/features/RewardItem.h"
#include "game/shop/PopupSaleHero.h"
#include "game/shop/PopupSaleLevelUp.h"
#include "game/shop/SaleLevelUpItem.h"
#include "game/ui/GUIManager.h"
#include "game/ui/UIItem.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIScrollview.h"
#include "support/LogCapture.h"
#include "tests/game/shop/ShopFixture.h"

namespace {

class SalePopupTest : public ShopTest {
  protected:
    // The offer the first merge of a legendary hero makes.
    ShopPack LegendOffer(const std::string& hero, const std::string& points) {
        // The configured pack is shared and const, so the hero and points are written into a
        // clone. Only reward slots 0 and 1 are replaced; the other rewards stay as configured,
        // which is where EVO_STONE in the hero sale test comes from.
        ShopPack offer = Sale(SHOP_PACK::Sale_Legend1).Clone();
        offer.RewardCodeName[0] = hero;
        offer.RewardCodeName[1] = points;
        return offer;
    }
};

// The day part appears from exactly one day upwards: a day and 61 seconds gives 01d00:01:01, while
// one second under a day gives 23:59:59 with no day prefix. Time already past is shown as zero
// rather than as a negative.
TEST(SaleCountdownTest, DaysShowOnlyWhileADayIsLeft) {
    using engine::TimeSpan;
    const std::vector<std::pair<TimeSpan, std::string>> cases = {
        {TimeSpan::FromDays(3), "03d00:00:00"},
        {TimeSpan::FromDays(1) + TimeSpan::FromSeconds(61), "01d00:01:01"},
        {TimeSpan::FromDays(1) - TimeSpan::FromSeconds(1), "23:59:59"},
        {TimeSpan::FromSeconds(5), "00:00:05"},
        {TimeSpan::FromSeconds(-1), "00:00:00"},
    };
    for (const auto& [left, text] : cases) EXPECT_EQ(PopupSaleBase::FormatTimeLeft(left), text);
}

TEST_F(SalePopupTest, TheHeroSaleShowsThePackAroundItsHero) {
    // A unit without skeletal data leaves the view as the template has it: hidden.
    auto* popup = PopupSaleHero::Show(LegendOffer("NOVICE3", "WATER_POINT"), Now().AddDays(3));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->skeHero->gameObject()->activeSelf());
    popup->Close();
    app.StepSeconds(1);

    popup = PopupSaleHero::Show(LegendOffer("AKASHA", "WATER_POINT"), Now().AddDays(3));
    EXPECT_TRUE(Showing(popup));
    EXPECT_EQ(TextOf(popup->txtTit.get()), "Akasha has arrived! Legend Sale");
    EXPECT_EQ(TextOf(popup->txtSale.get()), "-70%");
    EXPECT_EQ(TextOf(popup->txtTime.get()), "03d00:00:00");
    EXPECT_EQ(popup->cost->CodeName, "DIAMOND");
    EXPECT_EQ(TextOf(popup->cost->QuantityLb.get()), "980");
    // Cells the pack does not fill are inactive, so the filter leaves just the rewards a player
    // sees, in cell order.
    std::vector<std::string> shown;
    for (auto& cell : popup->reward)
        if (cell->gameObject()->activeSelf()) shown.push_back(cell->Data.CodeName());
    EXPECT_EQ(shown, (std::vector<std::string>{"AKASHA", "WATER_POINT", "EVO_STONE"}));
    ASSERT_TRUE(popup->skeHero->gameObject()->activeSelf());
    EXPECT_EQ(popup->skeHero->skeletonData()->name(), "Spine_AKASHA");
    auto idle = popup->skeHero->state().GetCurrent(0);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->animationName(), "idle");
    EXPECT_TRUE(idle->loop());

    // The next offer without skeletal data does not keep the last hero's view.
    popup->Close();
    app.StepSeconds(1);
    popup = PopupSaleHero::Show(LegendOffer("NOVICE3", "WATER_POINT"), Now().AddDays(3));
    EXPECT_FALSE(popup->skeHero->gameObject()->activeSelf());
}

// The popup has a fixed number of reward cells, kRewardCells. A hero pack configured with more
// visual rewards than that would have no cell for the surplus, so this guards changes to the
// configuration.
TEST_F(SalePopupTest, TheHeroCellsCoverEveryHeroSalePack) {
    for (SHOP_PACK code : {SHOP_PACK::Sale_Legend1, SHOP_PACK::Sale_Legend2, SHOP_PACK::Sale_Legend3})
        EXPECT_LE(Sale(code).GetVisualReward(HERO::AKASHA, HERO::AKASHA).size(),
                  static_cast<std::size_t>(PopupSaleHero::kRewardCells))
            << EnumName(code);
}

TEST_F(SalePopupTest, TheLevelUpSaleListsItsRewardsOnAlternatingRows) {
    auto* popup = PopupSaleLevelUp::Show(Sale(SHOP_PACK::Sale_Levelup60_2), Now().AddHours(5));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->txtTit.get()), "Great Level-Up Sale: Encore");
    EXPECT_EQ(TextOf(popup->txtTime.get()), "05:00:00");
    // Names and stripes are collected in the same pass, so equal positions in the two vectors
    // describe the same row. The background is off on the first row, on for the second and off
    // again on the third.
    std::vector<std::string> names;
    std::vector<bool> striped;
    for (auto& row : popup->rewardView->ListObjects) {
        // ListObjects also holds rows that are not in use, and those are told apart by being
        // inactive.
        if (!row->gameObject()->activeSelf()) continue;
        auto* item = dynamic_cast<SaleLevelUpItem*>(row.get());
        ASSERT_NE(item, nullptr);
        names.push_back(TextOf(item->txtName.get()));
        striped.push_back(item->imgBg->enabled());
        EXPECT_EQ(item->rewardItem->Data.CodeName(), item->CodeName);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Legend Hero Box", "Mojo", "Super Star Point"}));
    EXPECT_EQ(striped, (std::vector<bool>{false, true, false}));

    // Reopened with a shorter pack, the spare row goes.
    popup->Close();
    app.StepSeconds(1);
    popup = PopupSaleLevelUp::Show(Sale(SHOP_PACK::Sale_Levelup40_2), Now().AddHours(5));
    int active = 0;
    // Each active row adds 1 and each inactive one 0. The earlier pack filled three rows and this
    // one fills two, so a leftover row that stayed visible would make the sum 3.
    for (auto& row : popup->rewardView->ListObjects) active += row->gameObject()->activeSelf();
    EXPECT_EQ(active, 2);
}

TEST_F(SalePopupTest, TheCountdownStopsAtTheEndAndRebuildsTheShopListsOnce) {
    int reloads = 0;
    // Counts how often the shop lists are told to rebuild. It must be registered before the
    // countdown ends, or the single reload would be missed.
    hub->OnReloadShopSale.AddListener(this, 1, [&] { ++reloads; });
    auto* popup = PopupSaleLevelUp::Show(Sale(SHOP_PACK::Sale_Levelup40), Now().AddSeconds(2));
    EXPECT_EQ(TextOf(popup->txtTime.get()), "00:00:02");
    // The clock has to move before the event is raised, because the label is worked out from the
    // time at that tick: 2 seconds left become 1.
    app.clock().Advance(1);
    hub->UpdateTimePerSecond.Raise();
    EXPECT_EQ(TextOf(popup->txtTime.get()), "00:00:01");
    EXPECT_TRUE(popup->IsCounting());
    app.clock().Advance(1);
    hub->UpdateTimePerSecond.Raise();
    EXPECT_EQ(TextOf(popup->txtTime.get()), "00:00:00");
    EXPECT_FALSE(popup->IsCounting());
    EXPECT_EQ(reloads, 1);
    // A tick past the end must not raise the reload again.
    app.clock().Advance(1);
    hub->UpdateTimePerSecond.Raise();
    EXPECT_EQ(reloads, 1);
    // Closed, it no longer listens.
    popup->Close();
    app.StepSeconds(1);
    // The popup is cast to PopupSaleBase because the listener asked about is that class's
    // UpdateTime.
    EXPECT_FALSE(
        hub->UpdateTimePerSecond.HasListener(static_cast<PopupSaleBase*>(popup), &PopupSaleBase::UpdateTime));
}

TEST_F(SalePopupTest, BuyingGrantsAndEndsTheSaleClosingKeepsIt) {
    IAPData& iap = *profile->IAP;
    const engine::DateTime start = Now();
    // The map stores when a sale began, not when it ends; the popup is given the end separately,
    // here three days after the start.
    iap.dicActiveSaleLevelup[SHOP_PACK::Sale_Levelup40] = start;

    // Closing without buying keeps the sale as it was.
    auto* popup = PopupSaleLevelUp::Show(Sale(SHOP_PACK::Sale_Levelup40), start.AddDays(3));
    Tap(popup->CloseButton.get());
    app.StepSeconds(1);
    EXPECT_FALSE(Showing(popup));
    // Comparing with the start also catches a sale that was removed and begun anew, which a mere
    // count would miss.
    EXPECT_EQ(iap.dicActiveSaleLevelup.at(SHOP_PACK::Sale_Levelup40), start);

    // Too little currency: the warning, the popup closes, the sale stays.
    Hold(RESOURCE::DIAMOND, 100);
    testing_support::LogCapture log;
    std::vector<std::string> warnings;
    // Takes the place of the fixture's handler for the rest of the test, and the local vector
    // hides the member of the same name.
    UserDataLinks::ShowWarning = [&](const std::string& key, float) { warnings.push_back(key); };
    popup = PopupSaleLevelUp::Show(Sale(SHOP_PACK::Sale_Levelup40), start.AddDays(3));
    Tap(popup->btnBuy.get());
    app.StepSeconds(1);
    EXPECT_FALSE(Showing(popup));
    EXPECT_EQ(warnings, (std::vector<std::string>{"INSUFFICIENT_RESOURCES_WARNING"}));
    EXPECT_EQ(profile->GetResouces(RESOURCE::DIAMOND), 100);
    EXPECT_EQ(iap.dicActiveSaleLevelup.count(SHOP_PACK::Sale_Levelup40), 1u);

    // Enough: paid, granted, ended, and the follow-up sale starts.
    Hold(RESOURCE::DIAMOND, 1000);
    // Read just before the purchase so that the grant is checked as a difference of 500000,
    // whatever gold the profile began with.
    const std::int64_t gold = profile->GetResouces(RESOURCE::GOLD);
    popup = PopupSaleLevelUp::Show(Sale(SHOP_PACK::Sale_Levelup40), start.AddDays(3));
    Tap(popup->btnBuy.get());
    app.StepSeconds(1);
    EXPECT_FALSE(Showing(popup));
    // Exactly one price is taken: 1000 - 480 leaves 520.
    EXPECT_EQ(profile->GetResouces(RESOURCE::DIAMOND), 1000 - 480);
    EXPECT_EQ(profile->GetResouces(RESOURCE::GOLD), gold + 500000);
    EXPECT_EQ(iap.dicActiveSaleLevelup.count(SHOP_PACK::Sale_Levelup40), 0u);
    EXPECT_EQ(iap.dicActiveSaleLevelup.count(SHOP_PACK::Sale_Levelup40_2), 1u);
}

}  // namespace
