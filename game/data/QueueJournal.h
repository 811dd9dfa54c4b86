#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Prefs;
}

// The stored form of one persisted queue: the whole queue as one JSON text
// under its key, plus the entries added since that text was last written,
// under "<key>.<number>": one row per commit, named by its first entry's
// number, holding {"<number>": entry, ...} (a row of one bare entry, as
// earlier builds wrote it, is read too). Adding entries writes only them,
// so a change costs the same however long the queue is; folding writes the
// whole text again and drops the added rows, in the same transaction.
class QueueJournal {
  public:
    explicit QueueJournal(std::string key) : key_(std::move(key)) {}

    struct Stored {
        std::string whole;
        // row number -> row text, the rows added since the whole text was written.
        std::vector<std::pair<std::string, std::string>> added;
    };
    // Reads both parts and remembers which added rows exist.
    Stored Read(engine::Prefs& prefs);
    // Writes one row of one entry now; false (logged) when the write failed.
    bool Append(engine::Prefs& prefs, const std::string& number, const std::string& entryText);
    // Writes the whole queue and drops the added rows now, in one
    // transaction; false (logged and nothing changed) when the store refused.
    bool Fold(engine::Prefs& prefs, const std::string& wholeText);

    // Stages an entry ("<number>":{...}) for the row of the next commit.
    void Stage(const std::string& number, const std::string& memberText);
    bool HasStaged() const { return !stagedNumber_.empty(); }
    // Inside the commit: writes the staged row, or, with wholeText, the whole
    // queue (the staged entries are in it) and drops the added rows. False
    // (logged) when the store refused.
    bool WriteAtCommit(engine::Prefs& prefs, const std::string* wholeText);
    // The commit stored, or did not store, what WriteAtCommit wrote.
    void Committed();
    void RolledBack();

    // Added rows not yet folded into the whole text.
    std::size_t Added() const { return added_.size(); }
    // Forgets what it knew of the store (a new store).
    void Forget();
    const std::string& Key() const { return key_; }

  private:
    // "<key>.<number>", built in one buffer kept for every commit.
    const std::string& RowKey(const std::string& number);

    std::string key_;
    std::string rowKey_;
    std::vector<std::string> added_;
    std::string stagedNumber_;
    std::string staged_;
    bool folding_ = false;
    bool wroteRow_ = false;
};
