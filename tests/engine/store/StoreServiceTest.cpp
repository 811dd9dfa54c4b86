/*
 * Drives the shared store through purchases and compares what reaches a delivery listener. A
 * purchase delivers nothing by itself: on the next app step its outcome word goes to the purchase
 * callback, and a paid order goes to the listener as a signed receipt. An order stays open until
 * it is acknowledged, and open paid orders are delivered again whenever a listener is set, also
 * after a restart. The fixture gathers receipts and outcome words in two separate vectors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/StoreService.h"
#include "support/HeadlessApp.h"
#include "support/LogCapture.h"

namespace {

using engine::StoreService;

class StoreServiceTest : public testing_support::HeadlessTest {
  protected:
    void SetUp() override {
        testing_support::HeadlessTest::SetUp();
        Listen();
    }
    // Also called in the middle of tests: setting the listener again makes the store deliver open
    // paid orders once more on the next step.
    void Listen() {
        store.SetDeliveryListener([this](const StoreService::Receipt& r) { delivered.push_back(r); });
    }
    void Buy(const std::string& product, const std::string& payload = "pack") {
        store.Purchase(product, payload, [this](const std::string& how) { ended.push_back(how); });
    }
    // The store is one shared instance, while the vectors below are new for each test because
    // gtest builds a fresh fixture object.
    StoreService& store = StoreService::Instance();
    std::vector<StoreService::Receipt> delivered;
    std::vector<std::string> ended;
};

TEST_F(StoreServiceTest, ABoughtOrderIsDeliveredSignedUntilAcknowledged) {
    Buy("com.mergesquad.diamondpack1", "DiamondPack1");
    EXPECT_TRUE(delivered.empty());
    app.Step();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(ended, (std::vector<std::string>{"purchased"}));
    EXPECT_EQ(delivered[0].productId, "com.mergesquad.diamondpack1");
    EXPECT_EQ(delivered[0].payload, "DiamondPack1");
    EXPECT_TRUE(store.Verify(delivered[0]));
    EXPECT_EQ(store.OpenOrders(), 1u);
    // Not acknowledged: a new listener gets it again.
    Listen();
    app.Step();
    ASSERT_EQ(delivered.size(), 2u);
    // The same order id shows that this is the old order again, not a second purchase.
    EXPECT_EQ(delivered[1].orderId, delivered[0].orderId);
    store.Acknowledge(delivered[0].orderId);
    EXPECT_EQ(store.OpenOrders(), 0u);
    Listen();
    app.Step();
    EXPECT_EQ(delivered.size(), 2u);
}

TEST_F(StoreServiceTest, ForgedOrAlteredReceiptsAreRefused) {
    testing_support::LogCapture log;
    const StoreService::Receipt good = store.IssueReceipt("a.product", "A");
    StoreService::Receipt otherProduct = good;
    otherProduct.productId = "b.product";
    StoreService::Receipt otherPayload = good;
    otherPayload.payload = "B";
    StoreService::Receipt forged = good;
    // Changes the first character whatever it was: '0' becomes '1' and anything else becomes '0',
    // so the copy can't match by chance.
    forged.signature[0] = forged.signature[0] == '0' ? '1' : '0';
    StoreService::Receipt cut = good;
    // One character short: a comparison over the common prefix alone would accept it.
    cut.signature.pop_back();
    for (const StoreService::Receipt& r : {otherProduct, otherPayload, forged, cut})
        EXPECT_FALSE(store.Verify(r));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "bad signature"));
    EXPECT_TRUE(store.Verify(good));
}

TEST_F(StoreServiceTest, CancelledFailedAndPendingOrdersDeliverNothingUntilPaid) {
    store.SetNextOutcome(StoreService::Outcome::Cancelled);
    Buy("p");
    app.Step();
    store.SetNextOutcome(StoreService::Outcome::Failed);
    Buy("p");
    app.Step();
    store.SetNextOutcome(StoreService::Outcome::Pending);
    Buy("p");
    app.Step();
    EXPECT_EQ(ended, (std::vector<std::string>{"cancelled", "failed", "pending"}));
    EXPECT_TRUE(delivered.empty());
    // Only the pending order is open; the cancelled and the failed one leave nothing behind.
    EXPECT_EQ(store.OpenOrders(), 1u);
    store.CompletePending();
    app.Step();
    ASSERT_EQ(delivered.size(), 1u);
    store.CompletePending();  // nothing pending any more
    app.Step();
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(StoreServiceTest, OpenOrdersOutlastARestartAndAreSignedAnew) {
    // The outcome covers one purchase: "p" stays pending, while "q", bought right after, is paid.
    // One step therefore delivers one receipt.
    store.SetNextOutcome(StoreService::Outcome::Pending);
    Buy("p", "Pending");
    Buy("q", "Paid");
    app.Step();
    ASSERT_EQ(delivered.size(), 1u);
    // A copy, because the vector is cleared below and the old id and signature are still needed.
    const StoreService::Receipt before = delivered[0];
    store.Restart();
    // The last run's key is gone: its signatures no longer verify.
    testing_support::LogCapture log;
    EXPECT_FALSE(store.Verify(before));
    delivered.clear();
    Listen();
    app.Step();
    // Only "q" comes back; "p" is still unpaid and waits for CompletePending.
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].orderId, before.orderId);
    EXPECT_TRUE(store.Verify(delivered[0]));
    store.CompletePending();
    app.Step();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[1].payload, "Pending");
    EXPECT_NE(delivered[1].orderId, before.orderId);
}

}  // namespace
