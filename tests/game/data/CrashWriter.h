#pragma once

// One round of the kill test, shared by the crash test and its stress
// benchmark: a child process writes a long burst of saved values through the
// game's write layer and reports each write that returned through a pipe;
// the parent kills it with SIGKILL at a random moment, opens the store and
// checks that every reported value is there and that the change queues
// decode and hold every reported change (the newest one, for a key the
// writer's upload attempts compacted). Some writes are saves that span two
// saved parts in one transaction: after the kill each part holds the same
// save, one not older than the last reported.

#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/PrefsTransaction.h"
#include "game/data/BaseUserData.h"
#include "game/data/Database.h"
#include "game/data/PrefsExtensions.h"
#include "game/data/ProtectedPrefs.h"
#include "game/data/SavedFields.h"
#include "game/data/UserDataServices.h"

namespace crash_writer {

constexpr int kBurst = 100000;

// What write i of round r does; kinds cycle so each round mixes them.
struct Write {
    int kind;  // 0 int, 1 text, 2 64-bit, 3 one shared key rewritten, 4 a save of two parts
    std::string key;
    bool push;
};

inline Write WriteOf(int round, int i) {
    switch (i % 5) {
        case 0:
            return {0, fmt::format("R{}_I{}", round, i), true};
        case 1:
            return {1, fmt::format("R{}_S{}", round, i), i % 8 == 1};
        case 2:
            return {2, fmt::format("R{}_L{}", round, i), true};
        case 3:
            return {3, fmt::format("R{}_Shared", round), true};
        default:
            return {4, "", true};
    }
}
inline int IntOf(int i) {
    return i * 7 - 1000;
}
inline std::string TextOf(int i) {
    return std::string(static_cast<std::size_t>(i * 37 % 3000), static_cast<char>('a' + i % 26));
}
inline std::int64_t LongOf(int i) {
    return (static_cast<std::int64_t>(i) << 33) - i;
}

// A saved part of three fields of three kinds; two of them make a save
// that spans parts.
class CrashPart : public BaseUserData {
  public:
    explicit CrashPart(std::string_view type) : BaseUserData(DATA_KEY::LOG_DATA, type) {}
    int SaveNumber = -1;
    std::string Text;
    std::int64_t Big = 0;
    void Set(int i) {
        SaveNumber = i;
        Text = TextOf(i);
        Big = LongOf(i);
    }

  protected:
    void Fields(SavedFields& f) override {
        f.Field("Save", SaveNumber, -1);
        f.Field("Text", Text, "");
        f.Field("Big", Big, 0);
    }
};
// Each round saves parts of its own: a value equal to what an earlier round
// left stored is no change and is rightly not queued again.
inline std::string CrashPartName(int round, int index) {
    return fmt::format("R{}_CrashPart{}", round, index == 0 ? 'A' : 'B');
}

[[noreturn]] inline void Child(const std::filesystem::path& file, int round, int fd) {
    engine::Logger::SetMinLevel(engine::LogLevel::Error);
    auto store = engine::PrefsStore::Open(file);
    if (!store) _exit(3);
    engine::PrefsStore::SetCurrent(store);
    CrashPart a(CrashPartName(round, 0));
    CrashPart b(CrashPartName(round, 1));
    for (int i = 0; i < kBurst; ++i) {
        Write w = WriteOf(round, i);
        switch (w.kind) {
            case 0:
                ProtectedPrefs::SetInt(w.key, IntOf(i), w.push);
                break;
            case 1:
                ProtectedPrefs::SetString(w.key, TextOf(i), w.push);
                break;
            case 2:
                Database::SetLong(w.key, LongOf(i), w.push);
                break;
            case 3:
                ProtectedPrefs::SetInt(w.key, i, w.push);
                break;
            default: {
                a.Set(i);
                b.Set(i);
                engine::PrefsTransaction tx;
                a.Save(true);
                b.Save(true);
                if (!tx.Commit()) _exit(5);
                break;
            }
        }
        if (write(fd, &i, sizeof i) != sizeof i) _exit(4);
        // An upload attempt while logged out compacts the queue and writes it whole.
        if (i % 10 == 9) UserDataServices::Instance().UploadPrivateData();
    }
    _exit(0);
}

struct Round {
    int reported = 0;
    std::vector<std::string> failures;
};

// Whether the queue holds a change of key with this value.
inline bool Queued(const ChangeQueue& queue, const std::string& key, const nlohmann::json& value) {
    for (const auto& [number, entry] : queue.Entries())
        if (entry.field.Key == key && entry.field.Val == value) return true;
    return false;
}

// Runs round r on file; the current store must not be that file while it runs.
inline Round RunRound(const std::filesystem::path& file, int round, std::mt19937& rng) {
    Round result;
    auto fail = [&](std::string why) { result.failures.push_back(fmt::format("round {}: {}", round, why)); };
    int fds[2];
    if (pipe(fds) != 0) {
        fail("no pipe");
        return result;
    }
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        Child(file, round, fds[1]);
    }
    close(fds[1]);
    int killAfter = std::uniform_int_distribution<int>(0, 25)(rng);
    std::vector<int> reports;
    std::string pending;
    auto readSome = [&]() {
        char buf[4096];
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) return false;
        pending.append(buf, static_cast<std::size_t>(n));
        while (pending.size() >= sizeof(int)) {
            int i;
            std::memcpy(&i, pending.data(), sizeof i);
            reports.push_back(i);
            pending.erase(0, sizeof i);
        }
        return true;
    };
    while (static_cast<int>(reports.size()) < killAfter && readSome()) {
    }
    usleep(std::uniform_int_distribution<int>(0, 3000)(rng));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    while (readSome()) {
    }
    close(fds[0]);
    if (!WIFSIGNALED(status)) fail(fmt::format("the writer ended on its own (status {})", status));
    result.reported = static_cast<int>(reports.size());

    std::string error;
    auto store = engine::PrefsStore::Open(file, &error);
    if (!store) {
        fail("the store does not open: " + error);
        return result;
    }
    if (!store->RecoveryNote().empty()) fail("the store was damaged: " + store->RecoveryNote());
    engine::PrefsStore::SetCurrent(store);
    UserDataServices& services = UserDataServices::Instance();
    const ChangeQueue& mainQueue = services.PrivateDataQueue();
    const ChangeQueue& cache = services.PrivateDataCacheQueue();
    if (engine::Prefs::Protected().HasKey(std::string(UserDataServices::kQueueKey) + ".unreadable"))
        fail("the main queue did not decode");

    int lastShared = -1;
    int lastSave = -1;
    for (int i : reports) {
        Write w = WriteOf(round, i);
        const ChangeQueue& queue = w.push ? mainQueue : cache;
        switch (w.kind) {
            case 0:
                if (ProtectedPrefs::GetInt(w.key, -1) != IntOf(i)) fail(w.key + " lost");
                if (!Queued(queue, w.key, IntOf(i))) fail(w.key + " not queued");
                break;
            case 1:
                if (ProtectedPrefs::GetString(w.key, "?") != TextOf(i)) fail(w.key + " lost");
                if (!Queued(queue, w.key, TextOf(i))) fail(w.key + " not queued");
                break;
            case 2: {
                if (Database::GetLong(w.key, -1) != LongOf(i)) fail(w.key + " lost");
                int low = 0, high = 0;
                PrefsExtensions::SplitLong(LongOf(i), low, high);
                if (!Queued(queue, w.key + "_lowBits", low) || !Queued(queue, w.key + "_highBits", high))
                    fail(w.key + " not queued");
                break;
            }
            case 3:
                lastShared = i;  // compaction keeps only its newest change
                break;
            default:
                lastSave = i;
                break;
        }
    }
    if (lastSave >= 0) {
        // Both parts hold one and the same save, whole, and not an older one.
        std::vector<int> saves;
        for (const std::string& part : {CrashPartName(round, 0), CrashPartName(round, 1)}) {
            CrashPart loaded(part);
            loaded.Load();
            saves.push_back(loaded.SaveNumber);
            if (loaded.Text != TextOf(loaded.SaveNumber) || loaded.Big != LongOf(loaded.SaveNumber))
                fail(fmt::format("{} holds a torn save {}", part, loaded.SaveNumber));
            for (const auto& [key, value] :
                 {std::pair<std::string, nlohmann::json>{loaded.GetDataKey("Save"), loaded.SaveNumber},
                  {loaded.GetDataKey("Text"), loaded.Text}})
                if (!Queued(mainQueue, key, value)) fail(key + " not queued with its stored value");
        }
        if (saves[0] != saves[1]) fail(fmt::format("the parts hold saves {} and {}", saves[0], saves[1]));
        if (saves[0] < lastSave || saves[0] % 5 != 4)
            fail(fmt::format("the parts hold save {}, last reported {}", saves[0], lastSave));
    }
    if (lastShared >= 0) {
        // A write may have landed after the last report, never before it.
        int stored = ProtectedPrefs::GetInt(WriteOf(round, 3).key, -1);
        if (stored < lastShared || stored % 5 != 3)
            fail(fmt::format("shared key holds {}, last reported {}", stored, lastShared));
    }
    std::int64_t highest = 0;
    for (const ChangeQueue* q : {&mainQueue, &cache})
        for (const auto& [number, entry] : q->Entries())
            highest = std::max(highest, *ChangeQueue::Number(number));
    if (UserDataServices::DataChangeCount() < highest) fail("the change counter fell behind the queues");

    // Empty the queues for the next round, then let the file go.
    services.ClearPrivateQueue("crash test");
    engine::PrefsStore::SetCurrent(engine::PrefsStore::OpenInMemory());
    return result;
}

}  // namespace crash_writer
