#include <gtest/gtest.h>

#include <random>

#include "CrashWriter.h"
#include "engine/storage/PrefsStore.h"
#include "support/TempDir.h"

// A writer killed at random moments never loses a write that returned, never
// leaves a damaged file, and its change queues always decode with every
// reported change in them.
TEST(StorageCrash, AKilledWriterNeverLosesAReturnedWriteOrItsQueueEntry) {
    constexpr int kRounds = 50;
    testing_support::TempDir dir;
    auto previous = engine::PrefsStore::SetCurrent(engine::PrefsStore::OpenInMemory());
    std::mt19937 rng(20240305);
    int reported = 0;
    for (int round = 0; round < kRounds; ++round) {
        crash_writer::Round r = crash_writer::RunRound(dir / "prefs.db", round, rng);
        for (const std::string& failure : r.failures) ADD_FAILURE() << failure;
        if (!r.failures.empty()) break;
        reported += r.reported;
    }
    // The kills landed inside bursts, not before the first write.
    EXPECT_GT(reported, kRounds * 5);
    engine::PrefsStore::SetCurrent(previous);
}
