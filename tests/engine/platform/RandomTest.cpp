/*
 * Checks the seeded random sources: equal seeds give equal sequences, integer ranges leave out
 * their upper bound while float ranges may reach both ends, and shuffles keep the elements they
 * are given. The first four tests use local sources. The static Random holds one shared source, so
 * tests that compare its draws reseed it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>
#include <vector>

#include "engine/platform/IndexShuffle.h"
#include "engine/platform/Random.h"
#include "engine/platform/RandomSource.h"

using engine::Random;
using engine::RandomSource;

TEST(Random, SameSeedSameSequenceAcrossKinds) {
    auto draw = [](RandomSource& r) {
        std::vector<double> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(r.Range(0, 1000));
            out.push_back(r.Range(-2.5f, 2.5f));
            out.push_back(r.Value());
        }
        std::vector<int> v(20);
        std::iota(v.begin(), v.end(), 0);
        r.Shuffle(v);
        out.insert(out.end(), v.begin(), v.end());
        return out;
    };
    RandomSource a(42), b(7);
    auto first = draw(a);
    // Built with 7 and then reseeded: nothing of the old state may remain, or the sequences would
    // differ.
    b.Seed(42);
    EXPECT_EQ(draw(b), first);
    RandomSource c(43);
    EXPECT_NE(draw(c), first);

    // The shared source follows the same rules.
    Random::Seed(9);
    int x = Random::Range(0, 1'000'000);
    Random::Seed(9);
    EXPECT_EQ(Random::Range(0, 1'000'000), x);
}

TEST(Random, IntRangeExcludesUpperBoundAndCoversTheRest) {
    RandomSource r(1);
    std::vector<int> counts(5);
    for (int i = 0; i < 5000; ++i) {
        int v = r.Range(3, 8);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 8);
        // Maps 3..7 to slots 0..4; the two ASSERTs above end the test before a stray value could
        // index outside the vector.
        ++counts[v - 3];
    }
    for (int c : counts) EXPECT_GT(c, 800);  // about 1000 each
    EXPECT_EQ(r.Range(5, 5), 5);
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Range(-3, -2), -3);
    for (int i = 0; i < 100; ++i) {
        int v = r.Range(INT_MIN, INT_MAX);  // the span does not overflow
        EXPECT_LT(v, INT_MAX);
    }
}

TEST(Random, FloatRangeStaysInsideBothEndsIncluded) {
    RandomSource r(2);
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        float v = r.Range(-1.0f, 3.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 3.0f);
        float u = r.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        lo = std::min(lo, u), hi = std::max(hi, u);
        float w = r.Range(3.0f, -1.0f);  // reversed bounds stay between them
        ASSERT_GE(w, -1.0f);
        ASSERT_LE(w, 3.0f);
    }
    // With 5000 even draws, the chance that none falls below 0.01 is 0.99^5000, about 1e-22.
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, ShuffleIsAPermutation) {
    RandomSource r(3);
    std::vector<int> v(100);
    std::iota(v.begin(), v.end(), 0);
    auto sorted = v;
    r.Shuffle(v);
    EXPECT_NE(v, sorted);
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, sorted);
    std::vector<int> empty, one{7};
    r.Shuffle(empty);
    r.Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST(Random, TheIndexShuffleDrawsAsTheShuffleOfAListDoes) {
    engine::IndexShuffle shuffle;
    // Sizes up and down again: the kept room and reciprocals must not matter.
    for (std::size_t n : {0u, 1u, 2u, 3u, 500u, 64u, 100000u, 499u, 2u}) {
        for (std::uint64_t seed : {1u, 77u}) {
            std::vector<std::uint32_t> list(n);
            std::iota(list.begin(), list.end(), 0u);
            Random::Seed(seed);
            Random::Shuffle(list);
            // One more draw serves as a probe of the source's state: it matches below if both
            // shuffles moved the source on equally far.
            const std::size_t next = Random::Index(1u << 30);
            Random::Seed(seed);
            EXPECT_EQ(shuffle.Shuffle(n), list) << n << " entries, seed " << seed;
            EXPECT_EQ(Random::Index(1u << 30), next) << "the source is left where the shuffle leaves it";
        }
    }
}
