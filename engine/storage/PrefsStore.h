#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsStore;

// A party to a store's transactions, told how the outermost one ended. A
// layer that keeps state beside the store (a counter, a queue, shadows of
// saved values) joins the transaction it wrote in, writes that state once
// in BeforeCommit, and drops what it believed stored in AfterRollback.
// Joining while no transaction is open joins the next one. A hook leaves
// its store when destroyed.
class PrefsCommitHook {
  public:
    PrefsCommitHook() = default;
    PrefsCommitHook(const PrefsCommitHook&) {}
    PrefsCommitHook& operator=(const PrefsCommitHook&) { return *this; }
    virtual ~PrefsCommitHook();

    // Inside the outermost transaction, just before its COMMIT: its writes
    // commit with it. False fails the whole commit.
    virtual bool BeforeCommit(PrefsStore& store);
    // Everything of the transaction is stored.
    virtual void AfterCommit(PrefsStore& store);
    // Nothing of the transaction is stored.
    virtual void AfterRollback(PrefsStore& store);

    // The store whose next outermost commit this hook has joined; null when none.
    PrefsStore* Joined() const { return joined_; }
    // Leaves that store unheard.
    void Leave();

  private:
    friend class PrefsStore;
    PrefsStore* joined_ = nullptr;
};

// How far a returned write is safe. Full: it survives a power loss (one
// disk sync per commit). Normal: it survives a crash or kill of the game
// (the commit is in the WAL file the moment it returns); a power loss or an
// OS crash may lose the last commits before the next checkpoint, but never
// damages the file.
enum class PrefsSync { Full, Normal };

// The persistent key-value store: one SQLite file in WAL mode with one table
// per namespace ("protected" and "plain"). Every write outside a
// PrefsTransaction is its own transaction; a save is one transaction however
// many parts and keys it spans (see PrefsTransaction). A kill never loses a write that returned
// and never leaves a half-written file (tests/game/data/StorageCrashTest).
//
// Sync level: Normal, chosen by measurement (bench/Storage.cpp and
// bench/ProfileSave.cpp, on the development machine): a commit costs about
// 25-70 us at Normal against 150-2000 us at Full, where every commit waits
// for a disk sync, and the game commits on the main thread many times a
// second (every grant saves); on a phone's flash a sync costs more still.
// What Full adds is safety against a power loss or an OS crash only: a
// killed game (the usual end of a phone game) loses nothing at Normal, and
// the file is never damaged. Checkpoints (copying the WAL back into the
// file, with its disk syncs) run on a thread of their own with its own
// connection, so a commit on the main thread does not wait for them; the
// main thread checkpoints itself only when that thread falls far behind.
// Main thread only.
class PrefsStore {
  public:
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Opens or creates the store file (and its folder). A file that is not a
    // database or fails the integrity check is renamed to
    // "<file>.damaged-<timestamp>" (its -wal/-shm files likewise), a fresh
    // store is made and an error naming both paths is logged; see
    // RecoveryNote(). Null when the file cannot be opened or moved aside;
    // error (when given) then names the file and the reason.
    static std::shared_ptr<PrefsStore> Open(const std::filesystem::path& file, std::string* error = nullptr);
    // A store that lives in memory only (tests, or when no folder is usable).
    static std::shared_ptr<PrefsStore> OpenInMemory();

    // $XDG_DATA_HOME/mergesquad, else ~/.local/share/mergesquad; empty when
    // neither HOME nor an absolute XDG_DATA_HOME is set.
    static std::filesystem::path DefaultDataDir();
    // The store file inside a data folder.
    static std::filesystem::path FileIn(const std::filesystem::path& dataDir);
    // Opens FileIn(dataDir) (DefaultDataDir() when dataDir is empty; the app
    // passes Application::DataDir()) and makes it the current store. False (error filled) when it cannot be
    // opened.
    static bool OpenDefault(const std::filesystem::path& dataDir, std::string* error = nullptr);

    // The process-wide store behind Prefs::Protected() and Prefs::Plain().
    // Without one, a memory store is made (and a warning logged) so nothing
    // reaches a real file by accident.
    static PrefsStore& Current();
    // Replaces the current store (tests); returns the previous one.
    static std::shared_ptr<PrefsStore> SetCurrent(std::shared_ptr<PrefsStore> store);
    // Rises whenever the current store is replaced, so layers that cache
    // values of the store know to drop them.
    static std::uint64_t Generation();

    Prefs& Protected() { return protected_; }
    Prefs& Plain() { return plain_; }

    // The file ("" for a memory store).
    const std::filesystem::path& Path() const { return path_; }
    // When Open moved a damaged file aside: the message logged then; else "".
    const std::string& RecoveryNote() const { return recoveryNote_; }
    // True while a PrefsTransaction is open on this store.
    bool InTransaction() const { return !levels_.empty(); }
    // Joins the hook to the open transaction (or the next one); joining
    // twice is joining once.
    void Join(PrefsCommitHook& hook);
    // Rises whenever an outermost transaction ends without storing its
    // writes, so layers that cache what they wrote know to drop it.
    std::uint64_t Rollbacks() const { return rollbacks_; }
    // Outermost commits that reached SQLite (tests and benchmarks).
    std::uint64_t Commits() const { return commits_; }

    void SetSync(PrefsSync sync);
    PrefsSync Sync() const { return sync_; }

    // Caps the file at about maxBytes (whole pages, never below its present
    // size); a write that would grow it further fails as on a full disk.
    // 0 lifts the cap. Returns the cap in effect, in bytes.
    std::uint64_t LimitSize(std::uint64_t maxBytes);

  private:
    friend class Prefs;
    friend class PrefsTransaction;
    friend class PrefsCommitHook;

    PrefsStore();
    struct Checkpointer;
    // Called by SQLite after each commit with the WAL's size in pages.
    static int OnWalCommit(void* self, sqlite3* db, const char* schema, int pages);
    enum class Setup { Ok, Damaged, Failed };
    Setup Prepare(std::string& reason);
    void Close();
    bool Exec(const char* sql, std::string* reason = nullptr);
    // Logs a failed operation with the file and the SQLite reason; remembers
    // it for the next Flush.
    void Fail(const std::string& what);
    // SQLite's reason for the last failure, a full disk named as such
    // (lastErrno: errno just after the failed call).
    std::string ErrorText(int lastErrno) const;
    // Before every write: inside a transaction, begins it in SQLite (and the
    // savepoints of the open scopes) when not yet begun. False (logged) when
    // the transaction has already failed or SQLite ended it after an error:
    // a write now would be lost or commit on its own.
    bool BeforeWrite(std::string_view action, std::string_view table, std::string_view key);
    // A write inside a transaction failed: the innermost scope fails.
    void WriteFailed();

    // The scopes of the open transaction (PrefsTransaction).
    struct Level {
        bool savepoint = false;
        bool made = false;    // its SAVEPOINT was sent
        bool failed = false;  // it can no longer commit
        std::uint64_t writesAtOpen = 0;
    };
    int Open(bool savepoint);
    bool CommitLevel(int level);
    void RollbackLevel(int level);
    bool EndOutermost(bool commit);
    bool Step(sqlite3_stmt* stmt);
    sqlite3_stmt* SavepointStatement(int level, int which);
    void FinalizeTransactionStatements();

    sqlite3* db_ = nullptr;
    std::unique_ptr<Checkpointer> checkpointer_;  // file stores only
    std::filesystem::path path_;
    std::string recoveryNote_;
    std::vector<Level> levels_;
    bool begun_ = false;  // BEGIN sent for the open transaction
    bool lost_ = false;   // SQLite ended the open transaction after an error
    std::uint64_t writes_ = 0;
    std::uint64_t rollbacks_ = 0;
    std::uint64_t commits_ = 0;
    std::vector<PrefsCommitHook*> hooks_;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    // Per nesting level: SAVEPOINT, RELEASE, ROLLBACK TO (prepared when first needed).
    std::vector<sqlite3_stmt*> savepoints_;
    PrefsSync sync_ = PrefsSync::Normal;
    bool failedSinceFlush_ = false;
    Prefs protected_;
    Prefs plain_;
};

}  // namespace engine
