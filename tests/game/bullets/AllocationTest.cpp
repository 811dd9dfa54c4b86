#include <gtest/gtest.h>

#include <memory>

#include "OverlapFixture.h"
#include "support/MainThreadAllocations.h"

namespace {

using bullet_test::OverlapTest;

TEST_F(OverlapTest, AWarmStepAllocatesNothing) {
    using testing_support::MainThreadAllocations;
    if (!MainThreadAllocations::kCounting)
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    for (int j = 0; j < 200; ++j) Unit(-4.0f + 0.04f * j, (j % 20) * 0.4f - 4.0f, 0.4f, 0.4f, 1e9);
    for (int i = 0; i < 3000; ++i) {
        auto* b = Bullet(-8.0f + (i % 100) * 0.16f, (i / 100) * 0.3f - 4.5f, 0.2f, true);
        b->Shot(0.5f, 270.0f, 0, 10.0f, 0, false, 0, nullptr, 0, true, 10, 20, false, 0, 0, false, 0, 0, 0,
                false, false, 0, 0);
    }
    BulletFieldBounds field = bounds;
    manager->SetListUpdate({std::make_shared<BulletMoveManager>(),
                            std::make_shared<BulletCheckBoundManager>([field] { return field; }),
                            EnemyPass()});
    log.reserve(100000);
    for (int k = 0; k < 3; ++k) timer->Tick(0.02f);  // warm
    log.clear();
    MainThreadAllocations::Arm();
    auto probe = std::make_unique<int>(1);  // the counter counts
    ASSERT_EQ(MainThreadAllocations::Disarm(), 1);
    MainThreadAllocations::Arm();
    for (int k = 0; k < 5; ++k) timer->Tick(0.02f);
    const long made = MainThreadAllocations::Disarm();
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(made, 0);
}

}  // namespace
