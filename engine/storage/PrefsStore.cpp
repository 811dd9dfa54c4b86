/*
 * Keeps key-value tables in one SQLite file under write-ahead logging, with nested transactions on
 * top. Open prepares the connection, sets a damaged file aside, and then starts a thread that
 * folds the log back into the file. Inside a transaction a write asks BeforeWrite first, which
 * issues the postponed BEGIN and savepoints; WriteFailed records errors in levels_, and ending the
 * outermost level decides for the whole stack. Hooks joined to the store run around that end. Only
 * the checkpoint thread's flags are guarded by a lock, so the rest of a store belongs to one
 * thread.
 */
#include "engine/storage/PrefsStore.h"

#include <fmt/format.h>
#include <pthread.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "engine/platform/FileAccess.h"
#include "engine/platform/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.db";

// Built on first use, so code that runs during static initialisation can already reach it.
std::shared_ptr<PrefsStore>& CurrentStore() {
    static std::shared_ptr<PrefsStore> store;
    return store;
}

// Counts from 1, so a remembered generation of 0 never matches and can mean "nothing seen yet".
std::uint64_t& GenerationCounter() {
    static std::uint64_t generation = 1;
    return generation;
}

// Extended result codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and
// 267 & 0xff gives 11, SQLITE_CORRUPT.
bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Appends to the file name itself, where operator/ would add a folder level: "prefs.db" with
// "-wal" gives "prefs.db-wal", the name SQLite looks for.
fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path p = file;
    p += suffix;
    return p;
}

// Renames the file and its WAL companions; the target name is made unique
// so an earlier damaged copy is never replaced.
bool MoveAside(const fs::path& file, fs::path& target, std::string& reason) {
    std::string base = ".damaged-" + Timestamp();
    std::error_code ec;
    target = WithSuffix(file, base);
    // A second copy within the same second gets "-2" at its end, the next "-3", until a name is
    // free.
    for (int n = 2; fs::exists(target, ec); ++n) target = WithSuffix(file, base + "-" + std::to_string(n));
    fs::rename(file, target, ec);
    if (ec) {
        reason = ec.message();
        return false;
    }
    // The companions take the new base name plus their own suffix, so SQLite still pairs them with
    // the moved copy and can read commits that were only in the log. Trouble here does not change
    // the result, which depends on the main file alone.
    for (const char* companion : {"-wal", "-shm"}) {
        fs::path from = WithSuffix(file, companion);
        if (fs::exists(from, ec)) fs::rename(from, WithSuffix(target, companion), ec);
        // A companion left behind would be read as part of the fresh file.
        if (fs::exists(from, ec)) fs::remove(from, ec);
    }
    return true;
}

// SQLite's own checkpoint size: past it the checkpoint thread is woken;
// past the second the main thread checkpoints itself, so the WAL stays bounded.
constexpr int kCheckpointPages = 1000;
// 4 * 1000 = 4000 pages. The gap between the two limits gives the thread time to catch up before
// the writer has to pay for a checkpoint.
constexpr int kInlineCheckpointPages = 4 * kCheckpointPages;

// Held by a checkpoint thread while it is inside SQLite, and by a fork
// while it copies the process: a child copied in the middle of such a call
// would inherit SQLite's global locks held by a thread it does not have.
std::mutex& SqliteCallsOffMain() {
    static std::mutex calls;
    return calls;
}

// The static initialiser registers the handlers once per process however many stores are opened,
// since fork handlers cannot be taken back. The forking thread takes the lock before the copy, and
// parent and child each release their own copy afterwards.
void GuardForks() {
    static const int registered =
        pthread_atfork([] { SqliteCallsOffMain().lock(); }, [] { SqliteCallsOffMain().unlock(); },
                       [] { SqliteCallsOffMain().unlock(); });
    if (registered != 0) LogWarning("Store: no fork guard for the checkpoint threads");
}

}  // namespace

// Runs passive checkpoints of one store file when asked, on a connection of
// its own (a passive checkpoint never blocks the writer).
struct PrefsStore::Checkpointer {
    // The path is captured by value because the thread outlives the constructor's argument.
    explicit Checkpointer(const fs::path& file) : thread([this, file] { Run(file); }) {}
    // Waits for a checkpoint in progress to finish; a request not yet picked up is dropped,
    // because Run tests stop before it looks at wanted.
    ~Checkpointer() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_one();
        thread.join();
    }
    // Requests do not queue up: any number made while a checkpoint runs leave one flag set and
    // lead to one more run.
    void Request() {
        {
            std::lock_guard lock(mutex);
            wanted = true;
        }
        wake.notify_one();
    }
    // The two mutexes are never held together here: the flag mutex is released before
    // SqliteCallsOffMain is taken, and the other way round. That keeps Request from waiting on a
    // checkpoint and rules out a deadlock between them.
    void Run(const fs::path& file) {
        sqlite3* db = nullptr;
        std::string failure;
        {
            std::lock_guard calls(SqliteCallsOffMain());
            if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
                // SQLite usually hands back a handle even when opening fails; it carries the error
                // text and still has to be closed. It is null only when the handle could not be
                // allocated.
                failure = db ? sqlite3_errmsg(db) : "cannot open";
                sqlite3_close_v2(db);
                db = nullptr;
            }
        }
        if (!failure.empty())
            LogWarning(fmt::format("Store {}: no checkpoint connection ({}); the game thread checkpoints",
                                   file.string(), failure));
        std::unique_lock lock(mutex);
        // Without a connection the loop goes on and merely clears requests, so the log then grows
        // until OnWalCommit reaches the inline limit.
        while (true) {
            wake.wait(lock, [this] { return stop || wanted; });
            if (stop) break;
            // Cleared before the work starts, so a request that arrives during the checkpoint is
            // kept for another round.
            wanted = false;
            lock.unlock();
            // Busy (another checkpoint running) or failed: the next request tries again.
            if (db) {
                std::lock_guard calls(SqliteCallsOffMain());
                sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            }
            lock.lock();
        }
        lock.unlock();
        std::lock_guard calls(SqliteCallsOffMain());
        sqlite3_close_v2(db);
    }

    // False in a forked child, which inherits this object but not its thread; a request made there
    // would never be served.
    bool InOwner() const { return ::getpid() == owner; }

    const pid_t owner = ::getpid();
    // The game thread's view of the log (read and written in OnWalCommit only).
    int lastPages = 0;
    // The log size in pages at which the thread is next woken.
    int nextRequest = kCheckpointPages;
    std::mutex mutex;
    std::condition_variable wake;
    bool wanted = false;
    bool stop = false;
    std::thread thread;  // last: starts once the rest is made
};

// SQLite calls this after each commit to the log, with the pages the log now holds. The thread is
// first asked at 1000 pages, then at 1250, 1500 and so on while the log grows. A count below the
// last one means the log restarted from its beginning, so the threshold returns to 1000. The
// result is SQLITE_OK even if the checkpoint failed, because an error code would surface from the
// statement whose commit already stands.
int PrefsStore::OnWalCommit(void* self, sqlite3* db, const char* schema, int pages) {
    auto* store = static_cast<PrefsStore*>(self);
    Checkpointer* cp = store->checkpointer_.get();
    if (pages >= kInlineCheckpointPages || !cp || !cp->InOwner()) {
        sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        return SQLITE_OK;
    }
    // Asked again only as the log keeps growing, not on every commit while it waits to restart.
    if (pages < cp->lastPages) cp->nextRequest = kCheckpointPages;
    cp->lastPages = pages;
    if (pages >= cp->nextRequest) {
        cp->Request();
        cp->nextRequest = pages + kCheckpointPages / 4;
    }
    return SQLITE_OK;
}

// Both tables keep a reference to this store, so it must stay at one address. Their statements are
// made later, in Prepare, once a connection exists.
PrefsStore::PrefsStore() : protected_(*this, "protected"), plain_(*this, "plain") {}

PrefsStore::~PrefsStore() {
    Close();
}

// The order matters: hooks are detached so their destructors do not reach into a dead store,
// statements are finalized while their connection exists, and the thread closes its connection
// before the main one. The last connection to close a WAL file folds the log into it. Open also
// uses this to drop a failed attempt before trying again.
void PrefsStore::Close() {
    for (PrefsCommitHook* hook : hooks_) hook->joined_ = nullptr;
    hooks_.clear();
    FinalizeTransactionStatements();
    protected_.Finalize();
    plain_.Finalize();
    // A forked copy has no checkpoint thread, while its lock and condition
    // still show it waiting: destroying them would wait for it forever.
    if (checkpointer_ && !checkpointer_->InOwner()) static_cast<void>(checkpointer_.release());
    checkpointer_.reset();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool PrefsStore::Exec(const char* sql, std::string* reason) {
    char* message = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    // SQLite may leave the message null, for example when memory ran out, so the generic text for
    // the code stands in.
    if (rc != SQLITE_OK && reason) *reason = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

// Marks the failure for the next Flush as well as logging it. It must directly follow the failed
// call, since both errno and SQLite's last error are overwritten by later ones.
void PrefsStore::Fail(const std::string& what) {
    const int lastErrno = errno;  // before anything else can change it
    failedSinceFlush_ = true;
    LogError(fmt::format("Store {}: {} failed: {}", path_.empty() ? std::string(":memory:") : path_.string(),
                         what, db_ ? ErrorText(lastErrno) : "not open"));
}

std::string PrefsStore::ErrorText(int lastErrno) const {
    // Under WAL a full disk often surfaces as "disk I/O error": say what it
    // is. SQLite records the system error only on some paths; the failed
    // call's errno is still set on the others.
    const int code = sqlite3_extended_errcode(db_) & 0xff;
    // A memory store has no disk to blame, and errors other than a full disk or failed I/O already
    // explain themselves.
    if (path_.empty() || (code != SQLITE_FULL && code != SQLITE_IOERR)) return sqlite3_errmsg(db_);
    const int sys = sqlite3_system_errno(db_) != 0 ? sqlite3_system_errno(db_) : lastErrno;
    if (FileAccess::IsDiskFull(sys)) return FileAccess::DiskFullReason(path_);
    if (code != SQLITE_FULL) return sqlite3_errmsg(db_);
    // SQLITE_FULL: the disk, or the size cap of LimitSize.
    return fmt::format("{} ({})", sqlite3_errmsg(db_), FileAccess::FreeSpaceNote(path_));
}

// ---- transactions ------------------------------------------------------------

PrefsCommitHook::~PrefsCommitHook() {
    Leave();
}
void PrefsCommitHook::Leave() {
    if (joined_) std::erase(joined_->hooks_, this);
    joined_ = nullptr;
}
bool PrefsCommitHook::BeforeCommit(PrefsStore&) {
    return true;
}
void PrefsCommitHook::AfterCommit(PrefsStore&) {}
void PrefsCommitHook::AfterRollback(PrefsStore&) {}

// Joining again within the same transaction changes nothing, so a caller may do it before each
// write. A hook belongs to one store at a time and is taken off the other store's list first.
void PrefsStore::Join(PrefsCommitHook& hook) {
    if (hook.joined_ == this) return;
    if (hook.joined_) std::erase(hook.joined_->hooks_, &hook);
    hook.joined_ = this;
    hooks_.push_back(&hook);
}

// The reset runs on failure too: it makes the statement reusable and ends any read it still holds
// open. A null statement, left by a failed prepare, counts as a failed step.
bool PrefsStore::Step(sqlite3_stmt* stmt) {
    if (!stmt) return false;
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

// Each depth has three slots, for making, releasing and rolling back to its savepoint. Level 2
// with which 1 gives index 2 * 3 + 1 = 7 and the text "RELEASE s2". Naming savepoints by depth
// lets later transactions reuse the prepared statements. A failed prepare leaves the slot null, so
// the next call tries again.
sqlite3_stmt* PrefsStore::SavepointStatement(int level, int which) {
    std::size_t index = static_cast<std::size_t>(level) * 3 + static_cast<std::size_t>(which);
    if (savepoints_.size() <= index) savepoints_.resize(index + 1, nullptr);
    sqlite3_stmt*& stmt = savepoints_[index];
    if (!stmt) {
        static const char* const kForms[] = {"SAVEPOINT s{}", "RELEASE s{}", "ROLLBACK TO s{}"};
        std::string sql = fmt::format(fmt::runtime(kForms[which]), level);
        if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
            stmt = nullptr;
    }
    return stmt;
}

void PrefsStore::FinalizeTransactionStatements() {
    for (sqlite3_stmt** stmt : {&begin_, &commit_, &rollback_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    for (sqlite3_stmt*& stmt : savepoints_) sqlite3_finalize(stmt);
    savepoints_.clear();
}

// Runs no SQL: the level is only noted, and BeforeWrite starts the transaction on the first write.
// A scope that writes nothing therefore never takes the file's write lock. The returned index must
// be handed back to CommitLevel or RollbackLevel, innermost first.
int PrefsStore::Open(bool savepoint) {
    Level level;
    // The outermost scope needs no savepoint: its rollback is the transaction's.
    level.savepoint = savepoint && !levels_.empty();
    // Lets RollbackLevel tell whether anything was written since this level opened.
    level.writesAtOpen = writes_;
    levels_.push_back(level);
    return static_cast<int>(levels_.size()) - 1;
}

// Outside a transaction the write goes ahead and SQLite commits it by itself. Inside one, false
// means the write must not run, and all open levels are then marked failed, so the outermost
// commit stores nothing.
bool PrefsStore::BeforeWrite(std::string_view action, std::string_view table, std::string_view key) {
    if (levels_.empty()) return true;
    auto refuse = [&](const char* why) {
        failedSinceFlush_ = true;
        for (Level& level : levels_) level.failed = true;
        LogError(
            fmt::format("Store {}: {} {} key \"{}\" refused: {}", path_.string(), action, table, key, why));
        return false;
    };
    if (lost_) return refuse("the open transaction was already ended by an earlier error");
    if (!begun_) {
        if (!Step(begin_)) {
            Fail("opening a transaction");
            return refuse("no transaction could be opened");
        }
        begun_ = true;
    } else if (sqlite3_get_autocommit(db_)) {
        lost_ = true;
        return refuse("the open transaction was already ended by an earlier error");
    }
    // Makes the savepoints still owed, outermost first. With two inner savepoint scopes open and
    // nothing written yet, the first write issues BEGIN IMMEDIATE, SAVEPOINT s1 and SAVEPOINT s2.
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        Level& level = levels_[i];
        if (!level.savepoint || level.made) continue;
        if (!Step(SavepointStatement(static_cast<int>(i), 0))) {
            Fail("opening an inner transaction");
            return refuse("no inner transaction could be opened");
        }
        level.made = true;
    }
    ++writes_;
    return true;
}

void PrefsStore::WriteFailed() {
    if (levels_.empty()) return;
    // Only the innermost level fails at first, so an enclosing scope can survive if that level has
    // a savepoint.
    levels_.back().failed = true;
    // SQLite may have rolled the whole transaction back on its own.
    if (begun_ && sqlite3_get_autocommit(db_)) {
        lost_ = true;
        for (Level& level : levels_) level.failed = true;
    }
}

// A failed level with a savepoint is undone alone, and its parent may still commit. A failed level
// without one passes the failure up, because its writes are mixed with the parent's. True for an
// inner level means only that its writes now belong to the parent; they are stored when the
// outermost level commits.
bool PrefsStore::CommitLevel(int index) {
    assert(index == static_cast<int>(levels_.size()) - 1 &&
           "transactions must end in the reverse order of opening");
    if (index == 0) return EndOutermost(true);
    Level level = levels_.back();
    if (level.savepoint && level.failed) {
        RollbackLevel(index);
        return false;
    }
    levels_.pop_back();
    if (level.savepoint && level.made && !lost_ && !Step(SavepointStatement(index, 1))) {
        Fail("ending an inner transaction");
        levels_.back().failed = true;
        return false;
    }
    if (!level.savepoint && level.failed) {
        levels_.back().failed = true;
        return false;
    }
    return true;
}

void PrefsStore::RollbackLevel(int index) {
    assert(index == static_cast<int>(levels_.size()) - 1 &&
           "transactions must end in the reverse order of opening");
    if (index == 0) {
        EndOutermost(false);
        return;
    }
    Level level = levels_.back();
    levels_.pop_back();
    if (!level.savepoint) {
        // Its writes cannot be undone alone: the outer scope fails with it.
        if (writes_ > level.writesAtOpen || level.failed) levels_.back().failed = true;
        return;
    }
    if (!level.made || lost_) return;
    // ROLLBACK TO undoes the writes but leaves the savepoint on SQLite's stack; the RELEASE after
    // it takes it off.
    if (!Step(SavepointStatement(index, 2)) || !Step(SavepointStatement(index, 1))) {
        Fail("rolling back an inner transaction");
        levels_.back().failed = true;
    }
}

// Ends the transaction for all levels, with false when nothing was stored by a failed commit or a
// requested rollback. A transaction that never wrote passes without touching the file.
bool PrefsStore::EndOutermost(bool commit) {
    bool ok = commit && !levels_.front().failed;
    // Hooks write their state last, inside the transaction; a hook may join
    // another while this runs.
    for (std::size_t i = 0; ok && i < hooks_.size(); ++i)
        if (!hooks_[i]->BeforeCommit(*this) || levels_.front().failed) ok = false;
    // Tested only after the hooks, whose writes may be the first and so begin the transaction.
    if (ok && begun_) {
        if (Step(commit_)) {
            ++commits_;
        } else {
            Fail("committing");
            ok = false;
        }
    }
    bool wrote = begun_;
    // SQLite may already have rolled back after a serious error, and a ROLLBACK with no open
    // transaction would itself fail.
    if (!ok && begun_ && !sqlite3_get_autocommit(db_) && !Step(rollback_)) Fail("rolling back");
    // A rollback the caller asked for is neither logged nor reported by Flush.
    if (!ok && commit) {
        failedSinceFlush_ = true;
        LogError(fmt::format("Store {}: a transaction failed and nothing of it was stored", path_.string()));
    }
    if (!ok && wrote) ++rollbacks_;
    // All state is reset before the closing callbacks, so a hook may open a new transaction or
    // join again from within one.
    levels_.clear();
    begun_ = false;
    lost_ = false;
    std::vector<PrefsCommitHook*> hooks;
    hooks.swap(hooks_);
    for (PrefsCommitHook* hook : hooks) hook->joined_ = nullptr;
    for (PrefsCommitHook* hook : hooks) {
        if (ok)
            hook->AfterCommit(*this);
        else
            hook->AfterRollback(*this);
    }
    // Keep the capacity: the next transaction reuses it.
    if (hooks_.empty()) {
        // Skipped if a callback has joined again, since the swap would then throw that new list
        // away.
        hooks.clear();
        hooks_.swap(hooks);
    }
    return ok;
}

void PrefsStore::SetSync(PrefsSync sync) {
    if (Exec(sync == PrefsSync::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL"))
        sync_ = sync;
    else
        Fail("changing the sync mode");
}

// The cap is a whole number of pages, rounded up: 10000 bytes with 4096-byte pages gives 3 pages,
// or 12288 bytes. The value returned is what SQLite really set, which can exceed the request
// because it does not go below the file's current size. Zero means no cap, or that the page size
// could not be read.
std::uint64_t PrefsStore::LimitSize(std::uint64_t maxBytes) {
    auto pragma = [&](const std::string& sql) -> std::int64_t {
        sqlite3_stmt* stmt = nullptr;
        std::int64_t value = 0;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            value = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
        return value;
    };
    std::int64_t pageSize = pragma("PRAGMA page_size");
    if (pageSize <= 0) return 0;
    // SQLite's own ceiling stands for "no cap".
    std::int64_t pages =
        maxBytes == 0 ? 4294967294LL : static_cast<std::int64_t>((maxBytes + pageSize - 1) / pageSize);
    std::int64_t set = pragma("PRAGMA max_page_count = " + std::to_string(pages));
    return maxBytes == 0 ? 0 : static_cast<std::uint64_t>(set * pageSize);
}

// Brings a fresh connection to a usable state. Damaged tells Open to move the file aside and start
// anew, while Failed leaves it where it is, so passing trouble such as a lock must never be
// classed as damage.
PrefsStore::Setup PrefsStore::Prepare(std::string& reason) {
    // Another process holding the lock is waited for up to three seconds before a call reports
    // busy.
    sqlite3_busy_timeout(db_, 3000);
    auto step = [&](const char* sql, std::string* firstColumn) -> int {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW && firstColumn) {
                const unsigned char* text = sqlite3_column_text(stmt, 0);
                *firstColumn = text ? reinterpret_cast<const char*>(text) : "";
            }
            if (rc == SQLITE_ROW || rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        // Copied at once, because the text belongs to the connection and later calls replace it.
        if (rc != SQLITE_OK) reason = sqlite3_errmsg(db_);
        sqlite3_finalize(stmt);
        return rc;
    };
    auto classify = [](int rc) { return IsDamage(rc) ? Setup::Damaged : Setup::Failed; };

    std::string mode;
    // SQLite opens files lazily, so this is the first statement to read the content; a file that
    // is no database shows itself here and not in sqlite3_open_v2.
    if (int rc = step("PRAGMA journal_mode=WAL", &mode); rc != SQLITE_OK) return classify(rc);
    if (int rc = step("PRAGMA synchronous=NORMAL", nullptr); rc != SQLITE_OK) return classify(rc);
    std::string check;
    if (int rc = step("PRAGMA quick_check", &check); rc != SQLITE_OK) return classify(rc);
    // A sound file answers with the single row "ok"; otherwise the first row describes the first
    // problem found.
    if (check != "ok") {
        reason = "integrity check: " + check;
        return Setup::Damaged;
    }
    for (const char* sql :
         {"CREATE TABLE IF NOT EXISTS protected (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
          " WITHOUT ROWID",
          "CREATE TABLE IF NOT EXISTS plain (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
          " WITHOUT ROWID"}) {
        if (int rc = step(sql, nullptr); rc != SQLITE_OK) return classify(rc);
    }
    FinalizeTransactionStatements();
    // BEGIN IMMEDIATE takes the write lock at the start, so a competing writer is met at the first
    // write and not halfway through the transaction.
    for (auto [stmt, sql] : {std::pair{&begin_, "BEGIN IMMEDIATE"}, std::pair{&commit_, "COMMIT"},
                             std::pair{&rollback_, "ROLLBACK"}}) {
        if (int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
            rc != SQLITE_OK) {
            reason = sqlite3_errmsg(db_);
            return classify(rc);
        }
    }
    // Tables of another shape fail here: the file is not one of our stores.
    if (!protected_.Prepare(reason) || !plain_.Prepare(reason)) {
        // CREATE TABLE IF NOT EXISTS accepts an existing table whatever its columns, so a mismatch
        // appears only when statements are prepared. Busy, locked and out of memory say nothing
        // about the file and must not cause it to be moved.
        int rc = sqlite3_errcode(db_);
        return rc == SQLITE_BUSY || rc == SQLITE_LOCKED || rc == SQLITE_NOMEM ? Setup::Failed
                                                                              : Setup::Damaged;
    }
    return Setup::Ok;
}

// Returns null with the reason logged and put in error. A recovered store counts as success: error
// stays untouched and the event is kept in recoveryNote_.
std::shared_ptr<PrefsStore> PrefsStore::Open(const fs::path& file, std::string* error) {
    auto fail = [&](const std::string& message) -> std::shared_ptr<PrefsStore> {
        LogError(message);
        if (error) *error = message;
        return nullptr;
    };
    if (file.empty()) return fail("Cannot open the store: no file given");
    std::error_code ec;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ec);
        if (ec)
            return fail(fmt::format("Cannot open the store {}: cannot create its folder: {}", file.string(),
                                    ec.message()));
    }

    std::shared_ptr<PrefsStore> store(new PrefsStore());
    store->path_ = file;
    auto open = [&](std::string& reason) {
        int rc =
            sqlite3_open_v2(file.c_str(), &store->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            reason = store->db_ ? sqlite3_errmsg(store->db_) : sqlite3_errstr(rc);
            return Setup::Failed;
        }
        return store->Prepare(reason);
    };

    std::string reason;
    Setup setup = open(reason);
    if (setup == Setup::Damaged) {
        // The connection and its statements must be gone before the rename, so that nothing still
        // works on the old file and the retry starts clean.
        store->Close();
        fs::path aside;
        std::string moveReason;
        if (!MoveAside(file, aside, moveReason))
            return fail(fmt::format("The store {} is damaged ({}) and could not be moved aside: {}",
                                    file.string(), reason, moveReason));
        store->recoveryNote_ =
            fmt::format("The store {} is damaged ({}); it was moved to {} and a fresh store was made",
                        file.string(), reason, aside.string());
        LogError(store->recoveryNote_);
        // Tried once more only; if the fresh file fails too, Open gives up.
        setup = open(reason);
    }
    if (setup != Setup::Ok) {
        store->Close();
        return fail(fmt::format("Cannot open the store {}: {}", file.string(), reason));
    }
    GuardForks();
    // Started only now because its connection opens without the create flag and needs the file to
    // exist.
    store->checkpointer_ = std::make_unique<Checkpointer>(file);
    // Setting a hook replaces SQLite's automatic checkpoint, so from here on OnWalCommit alone
    // starts checkpoints during normal work. The raw pointer stays valid because the store closes
    // this connection in its destructor.
    sqlite3_wal_hook(store->db_, &PrefsStore::OnWalCommit, store.get());
    return store;
}

// Has no path, checkpoint thread or commit hook, as there is no log file to fold back.
std::shared_ptr<PrefsStore> PrefsStore::OpenInMemory() {
    std::shared_ptr<PrefsStore> store(new PrefsStore());
    std::string reason;
    if (sqlite3_open_v2(":memory:", &store->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK ||
        store->Prepare(reason) != Setup::Ok) {
        // Only an out-of-memory condition gets here.
        LogError("Cannot make a memory store: " + reason);
        std::abort();
    }
    return store;
}

// An empty or relative XDG_DATA_HOME is treated as unset, and HOME is tried next. The result is
// empty when neither helps, which OpenDefault reports as an error.
fs::path PrefsStore::DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "mergesquad";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "mergesquad";
    return {};
}

fs::path PrefsStore::FileIn(const fs::path& dataDir) {
    return dataDir / kFileName;
}

// On failure the current store stays as it was, so the caller can go on with it or with the memory
// store that Current makes.
bool PrefsStore::OpenDefault(const fs::path& dataDir, std::string* error) {
    fs::path dir = dataDir.empty() ? DefaultDataDir() : dataDir;
    if (dir.empty()) {
        std::string message = "Cannot open the store: no data folder (set HOME, XDG_DATA_HOME or --data-dir)";
        LogError(message);
        if (error) *error = message;
        return false;
    }
    auto store = Open(FileIn(dir), error);
    if (!store) return false;
    SetCurrent(std::move(store));
    return true;
}

// The fallback is installed as the current store, so later calls share it and the warning is not
// repeated. The reference is good only while that store lives; SetCurrent may end it.
PrefsStore& PrefsStore::Current() {
    auto& current = CurrentStore();
    if (!current) {
        LogWarning("No store was opened; saved values are kept in memory only and lost at exit");
        current = OpenInMemory();
        ++GenerationCounter();
    }
    return *current;
}

// The previous store is handed back, not closed here. If the caller ignores the result, it closes
// after the new store is in place and the generation has moved on. Passing null makes the next
// Current call create a memory store.
std::shared_ptr<PrefsStore> PrefsStore::SetCurrent(std::shared_ptr<PrefsStore> store) {
    auto previous = std::move(CurrentStore());
    CurrentStore() = std::move(store);
    ++GenerationCounter();
    return previous;
}

// Code that caches something taken from the current store can compare this number to notice that
// the store was replaced.
std::uint64_t PrefsStore::Generation() {
    return GenerationCounter();
}

}  // namespace engine
