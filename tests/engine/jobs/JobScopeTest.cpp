#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <tbb/task_arena.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/jobs/JobScope.h"
#include "engine/jobs/ParallelFor.h"
#include "support/MainThreadAllocations.h"

namespace {

using Clock = std::chrono::steady_clock;

void BusyFor(std::chrono::microseconds d) {
    const auto until = Clock::now() + d;
    while (Clock::now() < until) {
    }
}

// Threads that ran a part of one run.
class Takers {
  public:
    void Note() {
        std::lock_guard lock(m_mutex);
        m_ids.insert(std::this_thread::get_id());
    }
    std::size_t count() {
        std::lock_guard lock(m_mutex);
        return m_ids.size();
    }

  private:
    std::mutex m_mutex;
    std::set<std::thread::id> m_ids;
};

// Holds the run's ranges until a second thread has taken one (workers that
// start slowly, as under a sanitizer, still come in), up to the deadline.
void UntilTwoTakers(Takers& takers, Clock::time_point deadline) {
    while (takers.count() < 2 && Clock::now() < deadline) std::this_thread::yield();
    BusyFor(std::chrono::microseconds(300));
}

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto s = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return s(u.ru_utime) + s(u.ru_stime);
}

// Counts, grains and the pauses between runs (a pause past the workers'
// spin sends them to sleep, to be woken by the next run).
TEST(JobScope, RunsEveryIndexOnceInRangesOfTheGrainAcrossManyRuns) {
    struct Case {
        std::size_t count, grain;
        int pauseMicroseconds;
    };
    const Case cases[] = {{2, 1, 0},    {41, 1, 0},     {20000, 512, 0},  {100003, 64, 0},
                          {5000, 7, 0}, {300, 1, 1000}, {20000, 512, 500}};
    engine::JobScope scope;
    EXPECT_EQ(scope.holds(), engine::JobWorkerCount() > 1);
    for (const Case& c : cases) {
        std::vector<std::atomic<int>> seen(c.count);
        std::atomic<bool> rangesFit{true};
        for (int run = 0; run < 50; ++run) {
            engine::ParallelForRange(c.count, c.grain, [&](std::size_t b, std::size_t e) {
                if (b >= e || e > c.count || e - b > c.grain) rangesFit = false;
                for (std::size_t i = b; i < e; ++i) seen[i].fetch_add(1, std::memory_order_relaxed);
            });
            BusyFor(std::chrono::microseconds(c.pauseMicroseconds));
        }
        EXPECT_TRUE(rangesFit) << "count " << c.count << " grain " << c.grain;
        for (std::size_t i = 0; i < c.count; ++i)
            ASSERT_EQ(seen[i].load(), 50) << "count " << c.count << " grain " << c.grain << " index " << i;
    }
}

TEST(JobScope, TheTeamTakesPartAndAWarmRunAllocatesNothing) {
    if (engine::JobWorkerCount() < 2) GTEST_SKIP() << "one core";
    engine::JobScope scope;
    ASSERT_TRUE(scope.holds());
    // Ranges long enough that the workers, woken by the scope, come in.
    Takers takers;
    auto run = [&] {
        const auto deadline = Clock::now() + std::chrono::seconds(2);
        engine::ParallelForRange(64, 1, [&](std::size_t, std::size_t) {
            takers.Note();
            UntilTwoTakers(takers, deadline);
        });
    };
    run();
    EXPECT_GT(takers.count(), 1u);
    using testing_support::MainThreadAllocations;
    long made = MainThreadAllocations::During([&] {
        for (int k = 0; k < 20; ++k) engine::ParallelForRange(4096, 64, [](std::size_t, std::size_t) {});
    });
    EXPECT_EQ(made, 0);
}

TEST(JobScope, NestedRunsAndScopesComplete) {
    engine::JobScope outer;
    std::vector<std::atomic<int>> cells(64 * 64);
    std::atomic<int> innerHeld{0};
    engine::ParallelFor(
        64,
        [&](std::size_t r) {
            // A scope inside a run (on a worker or the caller) holds nothing;
            // its runs still complete.
            engine::JobScope inner;
            if (inner.holds()) innerHeld.fetch_add(1);
            engine::ParallelFor(
                64, [&](std::size_t c) { cells[r * 64 + c].fetch_add(1); }, 4);
        },
        1);
    for (auto& c : cells) ASSERT_EQ(c.load(), 1);
    EXPECT_EQ(innerHeld.load(), 0);
    {
        engine::JobScope again;  // same thread, the outer one holds the team
        EXPECT_FALSE(again.holds());
        std::vector<std::atomic<int>> seen(10000);
        engine::ParallelFor(
            seen.size(), [&](std::size_t i) { seen[i].fetch_add(1); }, 16);
        for (auto& s : seen) ASSERT_EQ(s.load(), 1);
    }
    // The inner scope's end left the outer one's team working.
    std::vector<std::atomic<int>> after(5000);
    engine::ParallelFor(
        after.size(), [&](std::size_t i) { after[i].fetch_add(1); }, 8);
    for (auto& s : after) ASSERT_EQ(s.load(), 1);
}

TEST(JobScope, AnotherThreadsRunsGoOnWhileAScopeIsOpen) {
    engine::JobScope scope;
    std::vector<std::atomic<int>> mine(20000), theirs(20000);
    bool theirsHeld = true;
    std::thread other([&] {
        engine::JobScope second;
        theirsHeld = second.holds();
        for (int k = 0; k < 20; ++k)
            engine::ParallelFor(
                theirs.size(), [&](std::size_t i) { theirs[i].fetch_add(1); }, 64);
    });
    for (int k = 0; k < 20; ++k)
        engine::ParallelFor(
            mine.size(), [&](std::size_t i) { mine[i].fetch_add(1); }, 64);
    other.join();
    EXPECT_FALSE(theirsHeld);
    for (std::size_t i = 0; i < mine.size(); ++i) {
        ASSERT_EQ(mine[i].load(), 20);
        ASSERT_EQ(theirs[i].load(), 20);
    }
}

TEST(JobScope, AScopeInAOneThreadArenaRunsOnTheCallerAlone) {
    tbb::task_arena one(1);
    one.execute([] {
        engine::JobScope scope;
        EXPECT_FALSE(scope.holds());
        const auto caller = std::this_thread::get_id();
        std::atomic<bool> elsewhere{false};
        std::vector<int> seen(20000, 0);
        engine::ParallelForRange(seen.size(), 512, [&](std::size_t b, std::size_t e) {
            if (std::this_thread::get_id() != caller) elsewhere = true;
            for (std::size_t i = b; i < e; ++i) ++seen[i];
        });
        EXPECT_FALSE(elsewhere);
        for (int s : seen) ASSERT_EQ(s, 1);
    });
}

// Phones: the workers spin only a bounded time inside a scope, not at all
// once it has closed, and not for a scope that has nothing for them.
// Fourteen workers spinning through the waits below would burn well over a
// second of processor time.
TEST(JobScope, WorkersStopSpinningSoonInAScopeAndAtOnceAfterIt) {
    if (engine::JobWorkerCount() < 2) GTEST_SKIP() << "one core";
    auto idleCpu = [](auto wait) {
        const double before = CpuSeconds();
        wait();
        return CpuSeconds() - before;
    };
    const auto wait = [] { std::this_thread::sleep_for(std::chrono::milliseconds(200)); };
    double inScope = 0.0;
    {
        engine::JobScope scope;
        engine::ParallelFor(
            1000, [](std::size_t) { BusyFor(std::chrono::microseconds(20)); }, 1);
        inScope = idleCpu(wait);
    }
    EXPECT_LT(inScope, 0.1);
    {
        engine::JobScope scope;
        engine::ParallelFor(
            1000, [](std::size_t) { BusyFor(std::chrono::microseconds(20)); }, 1);
    }
    EXPECT_LT(idleCpu(wait), 0.05);
    // Scopes whose runs all go inline (a step of a few bullets) wake nobody.
    const double few = idleCpu([] {
        for (int step = 0; step < 200; ++step) {
            engine::JobScope scope;
            engine::ParallelFor(
                10, [](std::size_t) {}, 16);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    EXPECT_LT(few, 0.05);
}

// Workers outside a narrower arena sleep through its runs: ringing them
// awake for every run, only to sleep again, would cost them processor time
// for each of the runs below.
TEST(JobScope, RunsInANarrowArenaLeaveTheOtherWorkersAsleep) {
    if (engine::JobWorkerCount() < 4) GTEST_SKIP() << "fewer than four cores";
    {
        engine::JobScope wide;  // every worker has run once and sleeps now
        engine::ParallelFor(
            1000, [](std::size_t) { BusyFor(std::chrono::microseconds(5)); }, 1);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    tbb::task_arena two(2);
    double wall = 0.0, cpu = 0.0;
    two.execute([&] {
        engine::JobScope scope;
        ASSERT_TRUE(scope.holds());
        const auto start = Clock::now();
        const double before = CpuSeconds();
        std::vector<std::atomic<int>> seen(64);
        for (int run = 0; run < 3000; ++run)
            engine::ParallelForRange(seen.size(), 1,
                                     [&](std::size_t b, std::size_t) { seen[b].fetch_add(1); });
        cpu = CpuSeconds() - before;
        wall = std::chrono::duration<double>(Clock::now() - start).count();
        for (auto& s : seen) ASSERT_EQ(s.load(), 3000);
    });
    // Two threads busy (the caller and its one worker), and a little more.
    EXPECT_LT(cpu, 2.0 * wall + 0.05) << "wall " << wall;
}

// A forked copy (the tests fork the game) has none of the parent's workers:
// its scopes make their own team and its runs finish.
TEST(JobScope, AForkedChildAfterAStepRunsItsOwnScopes) {
    {
        engine::JobScope scope;
        std::vector<std::atomic<int>> seen(20000);
        engine::ParallelFor(
            seen.size(), [&](std::size_t i) { seen[i].fetch_add(1); }, 64);
    }
    for (int round = 0; round < 20; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(20);  // a hang fails the test instead of holding it
            bool ok = true;
            {
                // Workers of its own take part (not the caller alone).
                engine::JobScope scope;
                Takers takers;
                const auto deadline = Clock::now() + std::chrono::seconds(2);
                engine::ParallelForRange(64, 1, [&](std::size_t, std::size_t) {
                    takers.Note();
                    UntilTwoTakers(takers, deadline);
                });
                ok = engine::JobWorkerCount() < 2 || takers.count() > 1;
            }
            for (int step = 0; step < 3; ++step) {
                engine::JobScope scope;
                ok = ok && scope.holds() == (engine::JobWorkerCount() > 1);
                std::vector<std::atomic<int>> seen(20000);
                engine::ParallelFor(
                    seen.size(), [&](std::size_t i) { seen[i].fetch_add(1); }, 64);
                for (auto& s : seen) ok = ok && s.load() == 1;
            }
            _exit(ok ? 0 : 1);
        }
        // The parent keeps stepping while the child runs.
        {
            engine::JobScope scope;
            engine::ParallelFor(
                20000, [](std::size_t) {}, 64);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "round " << round << " status " << status;
        ASSERT_EQ(WEXITSTATUS(status), 0) << "round " << round;
    }
}

}  // namespace
