/*
 * Drives the shop's trade rows by taps and checks that goods and pieces change hands only through
 * the confirm popup. SetUp registers the row template, makes a list from it and fills it with the
 * NOVICE_TRADE tab, so the tests can pick trades by row index. A tap on a row opens the popup, and
 * what happens next is read from the profile, the row's labels and the recorded warnings.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/data/HeroesData.h"
#include "game/features/RewardItem.h"
#include "game/heroes/HeroItem.h"
#include "game/shop/PopupTradeConfirm.h"
#include "game/shop/ShopTradeItem.h"
#include "game/ui/UISprite.h"
#include "tests/game/shop/ShopFixture.h"

namespace {

class TradeTest : public ShopTest {
  protected:
    void SetUp() override {
        ShopTest::SetUp();
        ShopTradeItem::RegisterTemplate();
        list = MakeList(ShopTradeItem::kTemplate);
        list->InitTab(SHOP_TAB::NOVICE_TRADE);
    }
    ShopTradeItem* Row(std::size_t i) { return Rows<ShopTradeItem>(list)[i]; }
    // A panel that is missing, of another type or not open gives null, so one check covers both an
    // absent and a closed popup.
    PopupTradeConfirm* Confirm() {
        auto* popup = dynamic_cast<PopupTradeConfirm*>(gui->GetPanel(UI_PANEL::PopupTradeConfirm));
        return popup && popup->IsOpen() ? popup : nullptr;
    }
    ShopTabController* list = nullptr;
};

TEST_F(TradeTest, ATradeIsBoughtOnlyOnConfirm) {
    // Enough for one trade at 100 but not for two: the first leaves 150 - 100 = 50, which makes
    // the last confirm fall short.
    Hold(RESOURCE::NOVICE_PIECE, 150);
    const std::int64_t gold = profile->GetResouces(RESOURCE::GOLD);
    ShopTradeItem* row = Row(4);  // 20,000 gold for 100 pieces
    EXPECT_EQ(TextOf(row->quantityLb2.get()), "x20000");
    EXPECT_FALSE(row->hero->gameObject()->activeSelf());

    Tap(row->Interaction.get());
    PopupTradeConfirm* popup = Confirm();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->costLb.get()), "100");
    EXPECT_EQ(TextOf(popup->titleLb.get()), "Gold");
    EXPECT_EQ(popup->item->Data.CodeName(), "GOLD");
    Tap(popup->CloseButton.get());
    app.StepSeconds(1);
    EXPECT_EQ(Confirm(), nullptr);
    EXPECT_EQ(profile->GetResouces(RESOURCE::NOVICE_PIECE), 150);

    Tap(row->Interaction.get());
    Tap(Confirm()->confirmButton.get());
    app.StepSeconds(1);
    EXPECT_EQ(profile->GetResouces(RESOURCE::NOVICE_PIECE), 50);
    EXPECT_EQ(profile->GetResouces(RESOURCE::GOLD), gold + 20000);
    EXPECT_EQ(TextOf(row->stockLb.get()), "4/5");

    // Confirmed without the pieces: the warning, nothing changes.
    Tap(row->Interaction.get());
    Tap(Confirm()->confirmButton.get());
    // The whole list is compared, so the cancelled and the paid trade must have left no warning
    // either.
    EXPECT_EQ(warnings, (std::vector<std::string>{"INSUFFICIENT_RESOURCES_WARNING"}));
    EXPECT_EQ(profile->GetResouces(RESOURCE::NOVICE_PIECE), 50);
}

TEST_F(TradeTest, AHeroTradeShowsTheCardOnItsRarityBackdrop) {
    ShopTradeItem* row = Row(0);  // NOVICE8
    EXPECT_TRUE(row->hero->gameObject()->activeSelf());
    EXPECT_FALSE(row->item->gameObject()->activeSelf());
    EXPECT_EQ(row->hero->Code(), HERO::NOVICE8);
    Tap(row->Interaction.get());
    PopupTradeConfirm* popup = Confirm();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->heroItem->gameObject()->activeSelf());
    EXPECT_FALSE(popup->item->gameObject()->activeSelf());
    EXPECT_EQ(popup->heroItem->Code(), HERO::NOVICE8);
}

}  // namespace
