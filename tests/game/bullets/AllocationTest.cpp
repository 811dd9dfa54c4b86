#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <thread>

#include "OverlapFixture.h"

// Counts the main thread's allocations while armed (the job system's workers
// make their own one-time allocations when they first join). AddressSanitizer
// keeps its own operators, so its builds count nothing and skip the check.
// (g++ takes the malloc/free pair inside replaced operators for a mismatch.)
#if defined(__SANITIZE_ADDRESS__)
#define MS_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MS_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef MS_COUNT_ALLOCATIONS
#define MS_COUNT_ALLOCATIONS 1
#endif
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
namespace {
std::atomic<bool> armed{false};
std::atomic<long> allocations{0};
std::thread::id counted;
}  // namespace

#if MS_COUNT_ALLOCATIONS

void* operator new(std::size_t size) {
    if (armed.load(std::memory_order_relaxed) && std::this_thread::get_id() == counted)
        allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

namespace {

using bullet_test::OverlapTest;

TEST_F(OverlapTest, AWarmStepAllocatesNothing) {
    if (!MS_COUNT_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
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
    counted = std::this_thread::get_id();
    armed = true;
    auto probe = std::make_unique<int>(1);  // the counter counts
    ASSERT_EQ(allocations.exchange(0), 1);
    for (int k = 0; k < 5; ++k) timer->Tick(0.02f);
    armed = false;
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(allocations.load(), 0);
}

}  // namespace
