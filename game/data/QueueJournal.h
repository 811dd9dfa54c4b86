#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Prefs;
}

// The stored form of one persisted queue: the whole queue as one JSON text
// under its key, plus the entries added since that text was last written,
// each under "<key>.<number>". Adding an entry writes only that entry, so a
// change costs the same however long the queue is; Fold writes the whole
// text again and drops the added entries, in one transaction.
class QueueJournal {
  public:
    explicit QueueJournal(std::string key) : key_(std::move(key)) {}

    struct Stored {
        std::string whole;
        // number -> entry text, the entries added since the whole text was written.
        std::vector<std::pair<std::string, std::string>> added;
    };
    // Reads both parts and remembers which added entries exist.
    Stored Read(engine::Prefs& prefs);
    // Writes one added entry; false (logged) when the write failed.
    bool Append(engine::Prefs& prefs, const std::string& number, const std::string& entryText);
    // Writes the whole queue and drops the added entries; false (logged and
    // nothing changed) when the store refused.
    bool Fold(engine::Prefs& prefs, const std::string& wholeText);

    // Added entries not yet folded into the whole text.
    std::size_t Added() const { return added_.size(); }
    // Forgets what it knew of the store (a new store).
    void Forget() { added_.clear(); }
    const std::string& Key() const { return key_; }

  private:
    std::string key_;
    std::vector<std::string> added_;
};
