#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/DataField.h"

// One persisted change queue: change number (decimal text, ordered as text,
// so "10" comes before "9") -> DataField. Its stored form is one JSON object
// {"<number>": {"Key": ..., "Val": ...}, ...}; each entry keeps its own JSON
// text so that writing the whole queue after every change costs a join of
// texts, not a fresh serialisation.
class ChangeQueue {
  public:
    struct Entry {
        DataField field;
        std::string json;  // "<number>":{"Key":...,"Val":...}
    };
    using Map = std::map<std::string, Entry, std::less<>>;

    // Replaces the content with the stored text; "" gives an empty queue.
    // Returns false (and the queue empty) when the text is not a JSON object;
    // entries whose number or field cannot be read are left out, counted in
    // skipped.
    bool Load(std::string_view text, int& skipped);
    // The stored form (deterministic: the same entries give the same text).
    std::string ToJson() const;

    // Adds or replaces the entry; returns its stored form
    // "<number>":{"Key":...,"Val":...}.
    const std::string& Add(const std::string& number, DataField field);
    bool Remove(std::string_view number);
    const DataField* Find(std::string_view number) const;
    bool Contains(std::string_view number) const { return entries_.find(number) != entries_.end(); }
    void Clear() { entries_.clear(); }

    bool Empty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }
    const Map& Entries() const { return entries_; }
    // number -> field, in queue order.
    std::map<std::string, DataField> Snapshot() const;

    // A change number's value; nullopt when the text is not a decimal number.
    static std::optional<std::int64_t> Number(std::string_view text);

  private:
    Map entries_;
};
