#include <gtest/gtest.h>

#include <algorithm>

#include "engine/store/StoreService.h"
#include "engine/ui/Button.h"
#include "game/data/ShopPurchase.h"
#include "support/LogCapture.h"
#include "tests/game/shop/ShopFixture.h"

namespace {

using engine::StoreService;

// Store packs bought by taps on their rows, against the store stand-in.
class StorePurchaseTest : public ShopTest {
  protected:
    void SetUp() override {
        ShopTest::SetUp();
        ShopBasicItem::RegisterTemplate();
        UserDataLinks::LogRevenueFromIAP = [this](IAP_PRODUCT) { ++revenue; };
        Connect();
    }
    // A list with the 80-diamond pack, on the current profile.
    void Connect() {
        list = MakeList(ShopBasicItem::kTemplate);
        list->Init({Pack(SHOP_PACK::DiamondPack1)});
        row = Rows(list)[0];
    }
    std::int64_t Diamonds() { return profile->GetResouces(RESOURCE::DIAMOND); }
    void TapBuy() { Tap(row->Interaction.get()); }

    StoreService& store = StoreService::Instance();
    ShopTabController* list = nullptr;
    ShopBasicItem* row = nullptr;
    int revenue = 0;
};

TEST_F(StorePurchaseTest, CancelledAndFailedPurchasesGrantNothing) {
    EXPECT_EQ(TextOf(row->cost->QuantityLb.get()), "0.99$");
    for (auto outcome : {StoreService::Outcome::Cancelled, StoreService::Outcome::Failed}) {
        store.SetNextOutcome(outcome);
        TapBuy();
        EXPECT_FALSE(row->Interaction->IsInteractable());  // while the store's dialog is open
        app.Step();
        EXPECT_TRUE(row->Interaction->IsInteractable());
    }
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(revenue, 0);
    EXPECT_EQ(profile->IAP->GetPack(SHOP_PACK::DiamondPack1), nullptr);
}

TEST_F(StorePurchaseTest, ADoubleTapOpensOnePurchase) {
    TapBuy();
    row->BuyPack();  // the second tap of a double tap, past the disabled button
    profile->BuyShopPack(SHOP_PACK::DiamondPack1);
    app.Step();
    app.Step();
    EXPECT_EQ(Diamonds(), 80);
    EXPECT_EQ(profile->IAP->GetPack(SHOP_PACK::DiamondPack1)->BuyCount, 1);
    EXPECT_EQ(revenue, 1);
    EXPECT_EQ(store.OpenOrders(), 0u);
}

TEST_F(StorePurchaseTest, APendingOrderGrantsOnlyOnceItIsPaid) {
    store.SetNextOutcome(StoreService::Outcome::Pending);
    TapBuy();
    app.Step();
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_TRUE(row->Interaction->IsInteractable());
    EXPECT_EQ(revenue, 0);
    store.CompletePending();
    app.Step();
    EXPECT_EQ(Diamonds(), 80);
    EXPECT_EQ(revenue, 1);
}

TEST_F(StorePurchaseTest, AnOrderDeliveredAgainAlsoAfterARestartGrantsOnce) {
    TapBuy();
    app.Step();
    ASSERT_EQ(Diamonds(), 80);
    store.RedeliverLast();
    app.Step();
    EXPECT_EQ(Diamonds(), 80);

    // The next launch: the saved ids still know the order.
    store.Restart();
    Relaunch();
    app.Step();
    testing_support::LogCapture log;
    store.RedeliverLast();
    app.Step();
    EXPECT_EQ(profile->GetResouces(RESOURCE::DIAMOND), 80);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "was granted before"));
    EXPECT_EQ(revenue, 1);
}

TEST_F(StorePurchaseTest, AnOrderPaidBeforeAQuitIsGrantedAtTheNextLaunch) {
    store.SetNextOutcome(StoreService::Outcome::Pending);
    TapBuy();
    app.Step();
    // Paid while the game is closed.
    store.Restart();
    store.CompletePending();
    app.Step();  // nobody listens yet: kept
    EXPECT_EQ(store.OpenOrders(), 1u);
    Relaunch();
    app.Step();
    EXPECT_EQ(profile->GetResouces(RESOURCE::DIAMOND), 80);
    EXPECT_EQ(store.OpenOrders(), 0u);
    EXPECT_EQ(revenue, 1);
    // And not again at the one after.
    store.Restart();
    Relaunch();
    app.Step();
    EXPECT_EQ(profile->GetResouces(RESOURCE::DIAMOND), 80);
}

}  // namespace
