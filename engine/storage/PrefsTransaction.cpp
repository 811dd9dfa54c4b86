/*
 * Hands a scope's opening, commit and rollback to the store under the level number Open returned.
 * Commit and Rollback clear active_ before calling the store, so a scope ends once and the
 * destructor rolls back only one still open.
 */
#include "engine/storage/PrefsTransaction.h"

#include "engine/storage/PrefsStore.h"

namespace engine {

PrefsTransaction::PrefsTransaction(Nesting nesting) : PrefsTransaction(PrefsStore::Current(), nesting) {}

PrefsTransaction::PrefsTransaction(PrefsStore& store, Nesting nesting) : store_(store) {
    level_ = store_.Open(nesting == Nesting::Savepoint);
    active_ = true;
}

PrefsTransaction::~PrefsTransaction() {
    if (active_) Rollback();
}

bool PrefsTransaction::Commit() {
    if (!active_) return false;
    active_ = false;
    return store_.CommitLevel(level_);
}

void PrefsTransaction::Rollback() {
    if (!active_) return;
    active_ = false;
    store_.RollbackLevel(level_);
}

}  // namespace engine
