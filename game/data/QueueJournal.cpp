/*
 * Keeps a queue in the store as one whole text plus small rows for later additions, and tracks in
 * memory which rows exist. Entries can be written at once, or gathered with Stage and written by
 * WriteAtCommit inside the caller's commit. Committed or RolledBack must follow, because the row
 * list and the staged text change only once the outcome is known.
 */
#include "game/data/QueueJournal.h"

#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsTransaction.h"
#include "game/data/ChangeQueue.h"

QueueJournal::Stored QueueJournal::Read(engine::Prefs& prefs) {
    Stored stored;
    stored.whole = prefs.GetString(key_, "");
    added_.clear();
    const std::string prefix = key_ + ".";
    for (const std::string& key : prefs.KeysWithPrefix(prefix)) {
        std::string number = key.substr(prefix.size());
        // Other keys beside the queue (a kept unreadable copy) are not entries.
        if (!ChangeQueue::Number(number)) continue;
        added_.push_back(number);
        stored.added.emplace_back(number, prefs.GetString(key, ""));
    }
    return stored;
}

bool QueueJournal::Append(engine::Prefs& prefs, const std::string& number, const std::string& entryText) {
    if (!prefs.SetString(key_ + "." + number, entryText)) {
        engine::LogError(fmt::format("Save Error {}: entry {} could not be written", key_, number));
        return false;
    }
    added_.push_back(number);
    return true;
}

bool QueueJournal::Fold(engine::Prefs& prefs, const std::string& wholeText) {
    engine::PrefsTransaction tx;
    bool ok = prefs.SetString(key_, wholeText);
    // After the first failure the remaining deletes are skipped, and the rollback restores the old
    // text and its rows together. added_ is cleared only after the commit, so it still matches the
    // store on failure.
    for (const std::string& number : added_) ok = ok && prefs.DeleteKey(key_ + "." + number);
    if (ok && tx.Commit()) {
        added_.clear();
        staged_.clear();
        stagedNumber_.clear();
        return true;
    }
    tx.Rollback();
    engine::LogError(fmt::format("Save Error {} could not be written", key_));
    return false;
}

void QueueJournal::Stage(const std::string& number, const std::string& memberText) {
    // The first entry names the row and opens the object. Staging 7 and then 8 gives
    // {"7":{...},"8":{...} under "<key>.7", with the closing brace still missing.
    if (stagedNumber_.empty()) {
        stagedNumber_.assign(number);
        staged_.assign(1, '{');
    } else {
        staged_.push_back(',');
    }
    staged_.append(memberText.data(), memberText.size());
}

const std::string& QueueJournal::RowKey(const std::string& number) {
    // Room for any change number, so a longer one does not regrow the key.
    rowKey_.reserve(key_.size() + 1 + 20);
    rowKey_.assign(key_).append(1, '.').append(number);
    return rowKey_;
}

bool QueueJournal::WriteAtCommit(engine::Prefs& prefs, const std::string* wholeText) {
    bool ok = true;
    if (wholeText) {
        folding_ = true;
        ok = prefs.SetString(key_, *wholeText);
        for (const std::string& number : added_) ok = ok && prefs.DeleteKey(RowKey(number));
    } else if (HasStaged()) {
        wroteRow_ = true;
        // The brace is added for the write alone and taken off again, so staged_ stays open for a
        // further member.
        staged_.push_back('}');
        ok = prefs.SetString(RowKey(stagedNumber_), staged_);
        staged_.pop_back();
    }
    if (!ok) engine::LogError(fmt::format("Save Error {} could not be written", key_));
    return ok;
}

void QueueJournal::Committed() {
    if (folding_)
        added_.clear();
    else if (wroteRow_)
        added_.push_back(stagedNumber_);
    // Staged entries that were not part of this commit stay for a later one.
    if (folding_ || wroteRow_) {
        staged_.clear();
        stagedNumber_.clear();
    }
    folding_ = wroteRow_ = false;
}

// added_ is left alone: the rows whose deletion was undone still exist, and a row that was not
// stored was not yet listed.
void QueueJournal::RolledBack() {
    staged_.clear();
    stagedNumber_.clear();
    folding_ = wroteRow_ = false;
}

void QueueJournal::Forget() {
    added_.clear();
    RolledBack();
}
