/*
 * Checks that a parallel loop visits each index once, splits work by the grain and returns only
 * when the work is done. The tests count visits per index and read the counts right after the
 * call, so a lost, repeated or late index shows up as a wrong count.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/jobs/ParallelFor.h"

namespace {

TEST(ParallelFor, RunsEveryIndexExactlyOnceAndWaits) {
    for (std::size_t count : {0u, 1u, 255u, 256u, 257u, 10000u, 100003u}) {
        // Plain ints suffice because each index belongs to one call; an index run twice could also
        // race here.
        std::vector<int> hits(count, 0);
        engine::ParallelFor(
            count, [&](std::size_t i) { ++hits[i]; }, 64);
        for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(hits[i], 1) << "count " << count << " index " << i;
    }
}

TEST(ParallelFor, RangesCoverTheItemsWithoutOverlap) {
    std::vector<std::atomic<int>> seen(5000);
    std::atomic<std::size_t> ranges{0};
    engine::ParallelForRange(seen.size(), 100, [&](std::size_t b, std::size_t e) {
        ASSERT_LT(b, e);
        ASSERT_LE(e, seen.size());
        ASSERT_LE(e - b, 100u);
        ranges.fetch_add(1);
        for (std::size_t i = b; i < e; ++i) seen[i].fetch_add(1);
    });
    for (auto& s : seen) ASSERT_EQ(s.load(), 1);
    EXPECT_GE(ranges.load(), 50u);   // never more than `grain` items per range
    // 5000 items in ranges of at least 50 make at most 100 ranges, and the bound leaves room for
    // one more.
    EXPECT_LE(ranges.load(), 101u);  // nor fewer than half of it
}

TEST(ParallelFor, SmallCountRunsInlineOnTheCaller) {
    const auto caller = std::this_thread::get_id();
    bool inline_ = true;
    engine::ParallelFor(
        10, [&](std::size_t) { inline_ = inline_ && std::this_thread::get_id() == caller; }, 16);
    EXPECT_TRUE(inline_);
}

TEST(ParallelFor, NestedCallsComplete) {
    std::vector<std::atomic<int>> cells(64 * 64);
    engine::ParallelFor(
        64,
        [&](std::size_t r) {
            engine::ParallelFor(
                64, [&](std::size_t c) { cells[r * 64 + c].fetch_add(1); }, 4);
        },
        4);
    for (auto& c : cells) ASSERT_EQ(c.load(), 1);
    EXPECT_GE(engine::JobWorkerCount(), 1);
}

}  // namespace
