#pragma once

// Kills a player action at every store commit it crosses. The action runs in
// child processes forked from the test's state, each on its own copy of the
// store file: once whole (counting its commits), then once per boundary,
// killed by SIGKILL just before its first commit or just after its n-th.
// After each kill the store must hold exactly what it held before the
// action, or exactly what the whole action left: never a part of it.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "support/PrefsFixture.h"

namespace action_kill {

// Every key of both namespaces with its value as text.
using Snapshot = std::map<std::string, std::string>;

inline Snapshot Take(engine::PrefsStore& store) {
    Snapshot out;
    for (engine::Prefs* prefs : {&store.Protected(), &store.Plain()})
        for (const std::string& key : prefs->KeysWithPrefix("")) {
            std::string value;
            switch (prefs->TypeOf(key).value_or(engine::PrefsType::String)) {
                case engine::PrefsType::Int:
                    value = std::to_string(prefs->GetInt(key));
                    break;
                case engine::PrefsType::Float:
                    value = fmt::format("{}", prefs->GetFloat(key));
                    break;
                case engine::PrefsType::String:
                    value = prefs->GetString(key);
                    break;
            }
            out[prefs->Name() + ":" + key] = value;
        }
    return out;
}

inline std::optional<Snapshot> TakeFile(const std::filesystem::path& file) {
    auto store = engine::PrefsStore::Open(file);
    if (!store) return std::nullopt;
    return Take(*store);
}

// The keys where a differs from b, a few of them.
inline std::string Differences(const Snapshot& a, const Snapshot& b) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : a)
        if (!b.count(key) || b.at(key) != value) keys.push_back(key);
    for (const auto& [key, value] : b)
        if (!a.count(key)) keys.push_back(key);
    std::string out;
    for (std::size_t i = 0; i < keys.size() && i < 6; ++i) out += (i ? ", " : "") + keys[i];
    return fmt::format("{} keys ({})", keys.size(), out);
}

// Kills the process at one commit boundary: 0 just before the first
// outermost commit, n just after the n-th one that stored something.
class KillAtCommit : public engine::PrefsCommitHook {
  public:
    KillAtCommit(engine::PrefsStore& store, int boundary) : boundary_(boundary), seen_(store.Commits()) {
        store.Join(*this);
    }
    bool BeforeCommit(engine::PrefsStore&) override {
        if (boundary_ == 0) raise(SIGKILL);
        return true;
    }
    void AfterCommit(engine::PrefsStore& store) override {
        if (store.Commits() != seen_) {
            seen_ = store.Commits();
            if (--boundary_ == 0) raise(SIGKILL);
        }
        store.Join(*this);  // and the next one
    }
    void AfterRollback(engine::PrefsStore& store) override { store.Join(*this); }

  private:
    int boundary_;
    std::uint64_t seen_;
};

struct Result {
    int commits = -1;  // the whole action's commits
    std::vector<std::string> failures;
};

inline void CopyStore(const std::filesystem::path& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path src = from.string() + suffix, dst = to.string() + suffix;
        fs::remove(dst);
        if (fs::exists(src)) fs::copy_file(src, dst);
    }
}

inline Result KillAtEveryCommit(testing_support::PrefsFixture& prefs, const std::function<void()>& action) {
    Result r;
    auto fail = [&](std::string why) { r.failures.push_back(std::move(why)); };
    const std::filesystem::path base = prefs.Dir() / "before.db", round = prefs.Dir() / "round.db";
    // The test's store stays closed while the children run: a fork copies
    // no thread, so its checkpoint thread must hold no lock then.
    prefs.Close();
    CopyStore(prefs.File(), base);
    struct Reopen {
        testing_support::PrefsFixture& prefs;
        ~Reopen() { prefs.Reopen(); }
    } reopen{prefs};

    // boundary -1: the whole action, exiting with its commit count.
    auto run = [&](int boundary) {
        CopyStore(base, round);
        pid_t pid = fork();
        if (pid == 0) {
            auto store = engine::PrefsStore::Open(round);
            if (!store) _exit(101);
            engine::PrefsStore::SetCurrent(store);
            const std::uint64_t before = store->Commits();
            std::optional<KillAtCommit> kill;
            if (boundary >= 0) kill.emplace(*store, boundary);
            action();
            if (::testing::Test::HasFailure()) _exit(102);  // the action's own checks
            _exit(boundary >= 0 ? 100
                                : static_cast<int>(std::min<std::uint64_t>(store->Commits() - before, 99)));
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    };

    const int whole = run(-1);
    if (WIFEXITED(whole) && WEXITSTATUS(whole) == 102) {
        fail("the action's own checks failed (their messages are above)");
        return r;
    }
    if (!WIFEXITED(whole) || WEXITSTATUS(whole) > 99) {
        fail(fmt::format("the whole action did not finish (status {})", whole));
        return r;
    }
    r.commits = WEXITSTATUS(whole);
    const std::optional<Snapshot> before = TakeFile(base), after = TakeFile(round);
    if (!before || !after) {
        fail("a store does not open");
        return r;
    }
    if (*before == *after) fail("the action stored nothing");
    for (int boundary = 0; boundary <= r.commits; ++boundary) {
        const int status = run(boundary);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            fail(fmt::format("boundary {}: not killed (status {})", boundary, status));
            continue;
        }
        const std::optional<Snapshot> left = TakeFile(round);
        if (!left) {
            fail(fmt::format("boundary {}: the store does not open", boundary));
            continue;
        }
        const bool none = *left == *before, all = *left == *after;
        if (boundary == 0 && !none)
            fail(fmt::format("killed before any commit: {} differ", Differences(*left, *before)));
        else if (boundary == r.commits && !all)
            fail(fmt::format("killed after the last commit: {} differ", Differences(*left, *after)));
        else if (!none && !all)
            fail(fmt::format(
                "killed after commit {} of {}: part of the action stored ({} from before, {} from "
                "the whole)",
                boundary, r.commits, Differences(*left, *before), Differences(*left, *after)));
    }
    return r;
}

}  // namespace action_kill
