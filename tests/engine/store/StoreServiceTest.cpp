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
    StoreService& store = StoreService::Instance();
    std::vector<StoreService::Receipt> verified;
    std::vector<std::string> refused;
    void Buy(const std::string& product) {
        store.Purchase(
            product, [this](const StoreService::Receipt& r) { verified.push_back(r); },
            [this](const std::string& why) { refused.push_back(why); });
    }
};

TEST_F(StoreServiceTest, APurchaseIsVerifiedOnTheNextFrameAndItsReceiptIsSpent) {
    Buy("com.mergesquad.diamondpack1");
    EXPECT_TRUE(verified.empty());
    app.Step();
    ASSERT_EQ(verified.size(), 1u);
    EXPECT_EQ(verified[0].productId, "com.mergesquad.diamondpack1");
    // The receipt was used up by the verification that let it through.
    testing_support::LogCapture log;
    EXPECT_FALSE(store.VerifyAndConsume(verified[0]));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "already used"));
}

TEST_F(StoreServiceTest, ForgedOrAlteredReceiptsAreRefused) {
    testing_support::LogCapture log;
    StoreService::Receipt good = store.IssueReceipt("a.product");
    StoreService::Receipt otherProduct = good;
    otherProduct.productId = "b.product";
    StoreService::Receipt forged = good;
    forged.signature[0] = forged.signature[0] == '0' ? '1' : '0';
    StoreService::Receipt cut = good;
    cut.signature.pop_back();
    for (const StoreService::Receipt& r : {otherProduct, forged, cut})
        EXPECT_FALSE(store.VerifyAndConsume(r));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "bad signature"));
    EXPECT_TRUE(store.VerifyAndConsume(good));
    EXPECT_FALSE(store.VerifyAndConsume(good));
}

TEST_F(StoreServiceTest, CancelledAndFailedPurchasesReachOnlyTheRefusal) {
    store.SetNextOutcome(StoreService::Outcome::Cancelled);
    Buy("p");
    store.SetNextOutcome(StoreService::Outcome::Failed);
    Buy("p");
    Buy("p");
    app.Step();
    EXPECT_EQ(refused, (std::vector<std::string>{"cancelled", "failed"}));
    EXPECT_EQ(verified.size(), 1u);
}

}  // namespace
