#include "game/data/ChangeQueue.h"

#include <charconv>
#include <cstdio>

#include "game/data/JsonText.h"

namespace {

using nlohmann::json;

}  // namespace

std::optional<std::int64_t> ChangeQueue::Number(std::string_view text) {
    std::int64_t value = 0;
    if (text.empty()) return std::nullopt;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool ChangeQueue::Load(std::string_view text, int& skipped) {
    entries_.clear();
    skipped = 0;
    if (text.empty()) return true;
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return false;
    for (auto& [number, value] : parsed.items()) {
        if (!Number(number) || !value.is_object()) {
            ++skipped;
            continue;
        }
        try {
            Add(number, value.get<DataField>());
        } catch (const json::exception&) {
            ++skipped;
        }
    }
    return true;
}

std::string ChangeQueue::ToJson() const {
    std::size_t size = 2;
    for (const auto& [number, entry] : entries_) size += entry.json.size() + 1;
    std::string text;
    text.reserve(size);
    text += '{';
    bool first = true;
    for (const auto& [number, entry] : entries_) {
        if (!first) text += ',';
        first = false;
        text += entry.json;
    }
    text += '}';
    return text;
}

const std::string& ChangeQueue::Add(const std::string& number, DataField field) {
    // The same text nlohmann writes for this member of the whole object
    // (members in name order), without copying the value into a new object.
    std::string whole;
    whole.reserve(number.size() + field.Key.size() + 24 +
                  (field.Val.is_string() ? field.Val.get_ref<const std::string&>().size() : 16));
    JsonText::AppendString(whole, number);
    whole += ":{\"Key\":";
    JsonText::AppendString(whole, field.Key);
    whole += ",\"Val\":";
    JsonText::AppendValue(whole, field.Val);
    whole += '}';
    auto it = entries_.insert_or_assign(number, Entry{std::move(field), std::move(whole)}).first;
    return it->second.json;
}

bool ChangeQueue::Remove(std::string_view number) {
    auto it = entries_.find(number);
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

const DataField* ChangeQueue::Find(std::string_view number) const {
    auto it = entries_.find(number);
    return it == entries_.end() ? nullptr : &it->second.field;
}

std::map<std::string, DataField> ChangeQueue::Snapshot() const {
    std::map<std::string, DataField> out;
    for (const auto& [number, entry] : entries_) out.emplace(number, entry.field);
    return out;
}
