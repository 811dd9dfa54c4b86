#include "engine/storage/PrefsTransaction.h"

#include <sqlite3.h>

#include <cassert>
#include <string>

#include "engine/storage/PrefsStore.h"

namespace engine {

PrefsTransaction::PrefsTransaction() : PrefsTransaction(PrefsStore::Current()) {}

// Savepoints give the nesting: the outermost one opens the transaction and
// its release commits it; inner ones are released into it.
PrefsTransaction::PrefsTransaction(PrefsStore& store) : store_(store) {
    level_ = store_.depth_ + 1;
    std::string reason;
    if (!store_.Exec(("SAVEPOINT t" + std::to_string(level_)).c_str(), &reason)) {
        store_.Fail("opening a transaction");
        return;
    }
    store_.depth_ = level_;
    active_ = true;
}

PrefsTransaction::~PrefsTransaction() {
    if (active_) Rollback();
}

bool PrefsTransaction::Commit() {
    if (!active_) return false;
    assert(store_.depth_ == level_ && "transactions must end in the reverse order of opening");
    std::string name = "t" + std::to_string(level_);
    if (store_.Exec(("RELEASE " + name).c_str())) {
        store_.depth_ = level_ - 1;
        active_ = false;
        return true;
    }
    store_.Fail(level_ == 1 ? "committing" : "ending an inner transaction");
    Rollback();
    return false;
}

void PrefsTransaction::Rollback() {
    if (!active_) return;
    assert(store_.depth_ == level_ && "transactions must end in the reverse order of opening");
    active_ = false;
    store_.depth_ = level_ - 1;
    std::string name = "t" + std::to_string(level_);
    // SQLite may already have ended the whole transaction after an I/O error;
    // then there is nothing left to undo here.
    if (sqlite3_get_autocommit(store_.db_)) return;
    if (!store_.Exec(("ROLLBACK TO " + name).c_str()) || !store_.Exec(("RELEASE " + name).c_str())) {
        store_.Fail("rolling back");
        if (level_ == 1) store_.Exec("ROLLBACK");
    }
}

}  // namespace engine
