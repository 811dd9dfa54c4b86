#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/DataField.h"

// One persisted change queue: change number (decimal text, ordered as text,
// so "10" comes before "9") -> DataField. Its stored form is one JSON object
// {"<number>": {"Key": ..., "Val": ...}, ...}; each entry keeps its own JSON
// text so that writing the whole queue after every change costs a join of
// texts, not a fresh serialisation. Removed entries keep their memory for
// the next ones: a queue that is compacted as fast as it grows allocates
// nothing once warm.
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
    // The same, written over out (its memory reused).
    void WriteJson(std::string& out) const;

    // Adds or replaces the entry; returns its stored form
    // "<number>":{"Key":...,"Val":...}.
    const std::string& Add(const std::string& number, const std::string& key, const nlohmann::json& value);
    const std::string& Add(const std::string& number, const DataField& field) {
        return Add(number, field.Key, field.Val);
    }
    bool Remove(std::string_view number);
    const DataField* Find(std::string_view number) const;
    bool Contains(std::string_view number) const { return entries_.find(number) != entries_.end(); }
    void Clear();
    // Makes the spare entries up front, so that a burst of changes or a key
    // saved for the first time takes one instead of allocating.
    void FillSpare();

    bool Empty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }
    const Map& Entries() const { return entries_; }
    // number -> field, in queue order.
    std::map<std::string, DataField> Snapshot() const;

    // A change number's value; nullopt when the text is not a decimal number.
    static std::optional<std::int64_t> Number(std::string_view text);

    ChangeQueue() = default;
    // A copy holds the same entries; spare memory stays with the original.
    ChangeQueue(const ChangeQueue& other) : entries_(other.entries_) {}
    ChangeQueue& operator=(const ChangeQueue& other);
    ChangeQueue(ChangeQueue&&) = default;
    ChangeQueue& operator=(ChangeQueue&&) = default;

  private:
    // Removed nodes kept for reuse, at most kSpare of them.
    static constexpr std::size_t kSpare = 64;
    void Recycle(Map::node_type node);
    static Map::node_type MakeNode();
    // The spare node that best fits an entry of about size bytes holding
    // value; empty when none.
    Map::node_type TakeSpare(std::size_t size, const nlohmann::json& value);

    Map entries_;
    std::vector<Map::node_type> spare_;
};
