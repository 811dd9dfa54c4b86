/*
 * Checks that a full disk is reported as such, with the free space, and not as SQLite's general
 * I/O error. A copy of the system's VFS becomes the default, so the store opens its files through
 * it and its WAL file gets a replaced write method. The test turns the static switch on around a
 * single large write, then off again, and reads an earlier value back.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>

#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// The system's VFS with writes to the WAL file that fail as on a full disk
// while `full`: SQLite then reports the store's failure as "disk I/O error".
class FullDiskVfs {
  public:
    // The copy keeps the system's functions except for the two replaced here. Registering it as
    // the default (the 1) matters because the store is opened without naming a VFS. It must happen
    // before the store opens.
    FullDiskVfs() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "full-disk-test";
        vfs_.xOpen = Open;
        vfs_.xGetLastError = LastError;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FullDiskVfs() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    static inline bool full = false;

  private:
    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        const int rc = real_->xOpen(real_, name, file, flags, outFlags);
        // Other files, and opens that failed, pass through untouched. The replaced method table is
        // static, so it outlives the file handle pointing to it.
        if (rc != SQLITE_OK || !file->pMethods || !(flags & SQLITE_OPEN_WAL)) return rc;
        original_ = file->pMethods;
        wrapped_ = *original_;
        wrapped_.xWrite = Write;
        wrapped_.xClose = Close;
        file->pMethods = &wrapped_;
        return rc;
    }
    static int Write(sqlite3_file* file, const void* data, int n, sqlite3_int64 offset) {
        if (full) {
            // The write code alone says nothing of the cause; errno and LastError below carry
            // ENOSPC, from which a full disk can be told.
            errno = ENOSPC;
            return SQLITE_IOERR_WRITE;
        }
        return original_->xWrite(file, data, n, offset);
    }
    static int Close(sqlite3_file* file) {
        // The file gets its own methods back before it is closed, so the real close sees the table
        // it was opened with.
        file->pMethods = original_;
        return original_->xClose(file);
    }
    static int LastError(sqlite3_vfs* vfs, int n, char* out) {
        return full ? ENOSPC : real_->xGetLastError(vfs, n, out);
    }

    static inline sqlite3_vfs* real_ = nullptr;
    static inline sqlite3_vfs vfs_{};
    static inline const sqlite3_io_methods* original_ = nullptr;
    static inline sqlite3_io_methods wrapped_{};
};

TEST(StoreDiskFullTest, AFullDiskIsNamedWithTheFreeSpace) {
    testing_support::TempDir dir;
    FullDiskVfs vfs;
    std::string error;
    // Declared after vfs, so the store closes before the VFS is unregistered.
    auto store = engine::PrefsStore::Open(engine::PrefsStore::FileIn(dir.Path()), &error);
    ASSERT_NE(store, nullptr) << error;
    ASSERT_TRUE(store->Protected().SetInt("Level", 1));

    testing_support::LogCapture log;
    // 100,000 bytes have to go through the WAL, where the write fails. The switch is off again
    // before the read and the closing of the store.
    FullDiskVfs::full = true;
    EXPECT_FALSE(store->Protected().SetString("Name", std::string(100000, 'x')));
    FullDiskVfs::full = false;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the disk is full (")) << log.Messages().size();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "free on the file system holding"));
    EXPECT_FALSE(log.Contains("disk I/O error"));
    EXPECT_EQ(store->Protected().GetInt("Level", 0), 1);  // nothing saved is lost
}

}  // namespace
