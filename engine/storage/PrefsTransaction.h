#pragma once

namespace engine {

class PrefsStore;

// A scoped store transaction: the writes made while it is open become
// visible and durable together at the outermost Commit, or not at all.
// Only the outermost scope speaks to SQLite, and only once something is
// written (BEGIN before the first write, COMMIT at its Commit), so a scope
// that writes nothing costs nothing; nesting is counted in memory.
//
// Nesting rules:
// - Join (the default): an inner scope is part of the outer one. If it
//   fails (a write in it failed, its Commit found a failure, or it was
//   rolled back after writing) the outer one fails too: the outermost
//   Commit then rolls everything back and returns false. This is what a
//   save wants: all of it or none of it.
// - Savepoint: an inner scope whose Rollback (or failure) undoes only its
//   own writes; the outer one goes on. It costs a SAVEPOINT statement, made
//   at its first write.
// A scope neither committed nor rolled back rolls back when it goes out of
// scope. Scopes end in the reverse order of opening. Main thread only.
//
//   engine::PrefsTransaction tx;          // one commit for the whole purchase
//   profile.Resources->Save(true);
//   profile.Heroes->Save(true);
//   if (!tx.Commit()) ...                 // nothing of it was stored
class PrefsTransaction {
  public:
    enum class Nesting { Join, Savepoint };

    // On the current store.
    explicit PrefsTransaction(Nesting nesting = Nesting::Join);
    explicit PrefsTransaction(PrefsStore& store, Nesting nesting = Nesting::Join);
    ~PrefsTransaction();
    PrefsTransaction(const PrefsTransaction&) = delete;
    PrefsTransaction& operator=(const PrefsTransaction&) = delete;

    // Outermost: true when everything written in it is stored. Inner: true
    // when its writes stay for the outer commit. False (logged at the
    // outermost level) and the writes undone otherwise.
    bool Commit();
    void Rollback();
    // Opened and not yet ended.
    bool Active() const { return active_; }

  private:
    PrefsStore& store_;
    int level_ = 0;  // 0: the outermost
    bool active_ = false;
};

}  // namespace engine
