/*
 * Checks that GameStartup::OpenStore refuses a store it cannot write, with an error naming the
 * file, and that it opens a writable one. The refusal runs in a forked child without root rights,
 * and the child answers through its exit code, since a gtest failure recorded there would not
 * reach the parent.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "game/launch/GameStartup.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Runs fn in a child process that is not root (root writes through any
// file mode); the child's exit code: 0 when fn held, 1 when not.
int AsPlainUser(const std::function<bool()>& fn) {
    const pid_t pid = fork();
    if (pid == 0) {
        // The group is dropped first, because after setuid the process may no longer change it.
        // Exit code 3 means that dropping rights failed.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        // _exit skips the exit handlers and stream buffers copied from the parent.
        _exit(fn() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // 4 marks a child that did not exit normally, for example one ended by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 4;
}

TEST(StoreStartupTest, AWriteProtectedStoreStopsTheStartNamingTheFile) {
    testing_support::TempDir dir;
    // The plain user must be able to enter this directory, so that the file modes set below cause
    // the refusal.
    fs::permissions(dir.Path(), fs::perms::all);
    const fs::path file = engine::PrefsStore::FileIn(dir.Path());
    {
        // A store with a saved value, then closed and made read-only.
        std::string error;
        auto store = engine::PrefsStore::Open(file, &error);
        ASSERT_NE(store, nullptr) << error;
        ASSERT_TRUE(store->Protected().SetInt("Level", 12));
    }
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const int code = AsPlainUser([&] {
        testing_support::LogCapture log;
        std::string error;
        const bool opened = GameStartup::OpenStore(dir.Path(), &error);
        return !opened && error.find(file.string()) != std::string::npos &&
               error.find("Permission denied") != std::string::npos &&
               log.Contains(engine::LogLevel::Error, error);
    });
    EXPECT_EQ(code, 0);
    // Nothing saved was touched.
    fs::permissions(file, fs::perms::owner_all);
    auto store = engine::PrefsStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Protected().GetInt("Level", 0), 12);
}

TEST(StoreStartupTest, AWritableStoreOpens) {
    testing_support::TempDir dir;
    std::string error;
    EXPECT_TRUE(GameStartup::OpenStore(dir.Path(), &error)) << error;
    EXPECT_TRUE(engine::Prefs::Protected().SetInt("k", 1));
    // OpenStore made this store the current one for the process, so it is detached before its
    // directory goes away.
    engine::PrefsStore::SetCurrent(nullptr);
}

}  // namespace
