#pragma once

namespace engine {

class PrefsStore;

// A scoped transaction on a store: the writes made while it is open become
// visible and durable together at Commit, or not at all. Transactions nest:
// an inner one joins the outer (its Commit keeps its writes for the outer
// commit, its Rollback undoes only its own writes). One that is neither
// committed nor rolled back rolls back when it goes out of scope. Must end
// in the reverse order of opening.
class PrefsTransaction {
  public:
    // On the current store.
    PrefsTransaction();
    explicit PrefsTransaction(PrefsStore& store);
    ~PrefsTransaction();
    PrefsTransaction(const PrefsTransaction&) = delete;
    PrefsTransaction& operator=(const PrefsTransaction&) = delete;

    // False (logged, and the writes undone) when the commit failed or the
    // transaction could not be opened.
    bool Commit();
    void Rollback();
    // Opened and not yet ended.
    bool Active() const { return active_; }

  private:
    PrefsStore& store_;
    int level_ = 0;
    bool active_ = false;
};

}  // namespace engine
