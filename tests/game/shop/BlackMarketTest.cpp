/*
 * Runs the black market screen through its day: a drawn set of covered cells, revealing, buying
 * through a confirmation, and redrawing by watching ads. The tests tap the real buttons and then
 * read both the screen and the profile's IAP data, which holds the draw, the revealed cells and
 * the refresh count. The ad offer depends on the covers, so a test has to reveal the whole board
 * before it can ask for a refresh.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/core/Utils.h"
#include "game/data/RewardList.h"
#include "game/features/RewardItem.h"
#include "game/shop/BlackMarketItem.h"
#include "game/shop/PopupTradeConfirm.h"
#include "game/shop/ScreenBlackMarket.h"
#include "tests/game/shop/ShopFixture.h"

namespace {

class BlackMarketTest : public ShopTest {
  protected:
    void SetUp() override {
        ShopTest::SetUp();
        screen = ScreenBlackMarket::Show();
        ASSERT_NE(screen, nullptr);
    }
    std::vector<BlackMarketItem*> Cells() { return Rows<BlackMarketItem>(screen->controller.get()); }
    bool AdOffered() { return screen->adsButton->gameObject()->activeSelf(); }
    // Needs a board whose cells are still covered, because Tap reports a failure for a click that
    // does not land.
    void RevealAll() {
        for (BlackMarketItem* cell : Cells()) Tap(cell->revealBtn.get());
    }
    ScreenBlackMarket* screen = nullptr;
};

TEST_F(BlackMarketTest, CellsShowTheDrawAndItsHeroesUnderTheirCovers) {
    const IAPData& iap = *profile->IAP;
    auto cells = Cells();
    ASSERT_EQ(cells.size(), iap.BlackMarketPacks.size());
    ASSERT_EQ(cells.size(), 6u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->CodeName, EnumName(iap.BlackMarketPacks[i]));
        EXPECT_TRUE(cells[i]->revealBtn->gameObject()->activeSelf());
        const Reward& offer = cells[i]->rewardItem->Data;
        if (IAPData::IsEpicHeroPack(iap.BlackMarketPacks[i])) {
            EXPECT_EQ(offer.CodeName(), EnumName(iap.RandomEpicCodeName));
            EXPECT_EQ(offer.Param, 4);
        } else if (IAPData::IsLegendHeroPack(iap.BlackMarketPacks[i])) {
            EXPECT_EQ(offer.CodeName(), EnumName(iap.RandomLegendCodeName));
        }
    }
    // No ad is offered while cells are covered, even with all refreshes left. The label shows what
    // remains, while RefreshBlackMarketCount counts what was used.
    EXPECT_FALSE(AdOffered());
    EXPECT_EQ(TextOf(screen->refreshCountLb.get()), "Refresh (3/3)");
}

TEST_F(BlackMarketTest, ACoveredCellSellsNothingARevealedOneAfterTheConfirmation) {
    BlackMarketItem* cell = Cells()[0];
    // Cell 0 holds whatever pack was drawn, so large balances in three currencies keep the
    // purchase from failing on whichever of them it costs.
    Hold(RESOURCE::DIAMOND, 100000);
    Hold(RESOURCE::GEM, 100000);
    Hold(RESOURCE::GOLD, 100000000);
    // Called directly, past the button, to prove that BuyPack itself refuses a covered cell.
    cell->BuyPack();
    EXPECT_EQ(Open<PopupTradeConfirm>(UI_PANEL::PopupTradeConfirm), nullptr);
    Tap(cell->revealBtn.get());
    EXPECT_TRUE(cell->IsRevealed());
    app.StepSeconds(0.5);  // the cover lifts
    Tap(cell->Interaction.get());
    auto* confirm = Open<PopupTradeConfirm>(UI_PANEL::PopupTradeConfirm);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(TextOf(confirm->costLb.get()), Utils::ToFormatString(cell->cfg.CostQuantity));
    Tap(confirm->confirmButton.get());
    EXPECT_EQ(profile->IAP->GetPack(cell->cfg.CodeName)->BuyCount, 1);
    // Revealed and bought cells stay revealed, after a restart too.
    EXPECT_TRUE(Relaunch().IAP->BlackMarketItemRevealedIndex & 1);
}

TEST_F(BlackMarketTest, AdRefreshesStopAtTheDailyLimitAndALateAdChangesNothing) {
    EXPECT_FALSE(AdOffered());
    RevealAll();
    // The last cell revealed shows the offer at once.
    EXPECT_TRUE(AdOffered());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(AdOffered()) << i;
        Tap(screen->adsButton.get());
        // The third round starts two ads but finishes one, which leaves the other pending until
        // after the limit is reached.
        if (i == 2) Tap(screen->adsButton.get());  // a second ad before the first ends
        FinishAd();
        EXPECT_EQ(profile->IAP->RefreshBlackMarketCount, i + 1);
        EXPECT_EQ(profile->IAP->BlackMarketItemRevealedIndex, 0);
        EXPECT_EQ(Cells().size(), 6u);
        EXPECT_FALSE(AdOffered());
        RevealAll();
    }
    // One ad in each of the first two rounds and two in the third: 1 + 1 + 2 = 4.
    EXPECT_EQ(adReasons.size(), 4u);
    EXPECT_EQ(adReasons.front(), "REFRESH_BLACK_MARKET");
    EXPECT_EQ(TextOf(screen->refreshCountLb.get()), "Refresh (0/3)");
    EXPECT_FALSE(AdOffered());
    // A copy, so the comparison below is with the draw as it stood before the late ad ended.
    const std::vector<SHOP_PACK> draw = profile->IAP->BlackMarketPacks;
    FinishAd();  // the late one
    EXPECT_EQ(profile->IAP->RefreshBlackMarketCount, 3);
    EXPECT_EQ(profile->IAP->BlackMarketPacks, draw);
    // The next day's draw offers the ads again.
    hub->OnResetNewDay.Raise();
    app.Step();
    EXPECT_EQ(profile->IAP->RefreshBlackMarketCount, 0);
    RevealAll();
    EXPECT_TRUE(AdOffered());
}

}  // namespace
