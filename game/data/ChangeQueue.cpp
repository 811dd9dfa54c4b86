#include "game/data/ChangeQueue.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <utility>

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
    Clear();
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
    std::string text;
    WriteJson(text);
    return text;
}

void ChangeQueue::WriteJson(std::string& text) const {
    std::size_t size = 2;
    for (const auto& [number, entry] : entries_) size += entry.json.size() + 1;
    text.clear();
    text.reserve(size);
    text += '{';
    bool first = true;
    for (const auto& [number, entry] : entries_) {
        if (!first) text += ',';
        first = false;
        text += entry.json;
    }
    text += '}';
}

ChangeQueue& ChangeQueue::operator=(const ChangeQueue& other) {
    if (this != &other) entries_ = other.entries_;
    return *this;
}

namespace {

// dst = src, keeping dst's text memory when both are texts (a json
// assignment builds a fresh copy first).
void AssignValue(json& dst, const json& src) {
    if (dst.is_string() && src.is_string())
        dst.get_ref<std::string&>() = src.get_ref<const std::string&>();
    else
        dst = src;
}

std::size_t TextSize(const json& value) {
    return value.is_string() ? value.get_ref<const std::string&>().size() + 2 : 24;
}

// Room every entry gets when it is made: a stored key and a number fit.
constexpr std::size_t kKeyRoom = 64;
constexpr std::size_t kTextRoom = 128;

}  // namespace

const std::string& ChangeQueue::Add(const std::string& number, const std::string& key, const json& value) {
    const std::size_t size = number.size() + key.size() + TextSize(value) + 20;
    auto it = entries_.find(number);
    if (it == entries_.end()) {
        Map::node_type node = TakeSpare(size, value);
        if (!node) node = MakeNode();
        node.key() = number;
        it = entries_.insert(std::move(node)).position;
    }
    Entry& entry = it->second;
    entry.field.Key = key;
    AssignValue(entry.field.Val, value);
    // The same text nlohmann writes for this member of the whole object
    // (members in name order), without copying the value into a new object.
    std::string& whole = entry.json;
    whole.clear();
    whole.reserve(size);
    JsonText::AppendString(whole, number);
    whole += ":{\"Key\":";
    JsonText::AppendString(whole, key);
    whole += ",\"Val\":";
    JsonText::AppendValue(whole, value);
    whole += '}';
    return whole;
}

bool ChangeQueue::Remove(std::string_view number) {
    auto it = entries_.find(number);
    if (it == entries_.end()) return false;
    Recycle(entries_.extract(it));
    return true;
}

void ChangeQueue::Clear() {
    while (!entries_.empty()) Recycle(entries_.extract(entries_.begin()));
}

void ChangeQueue::FillSpare() {
    if (spare_.capacity() < kSpare) spare_.reserve(kSpare);
    while (spare_.size() < kSpare) spare_.push_back(MakeNode());
}

ChangeQueue::Map::node_type ChangeQueue::MakeNode() {
    Map one;
    Entry& entry = one.try_emplace(std::string()).first->second;
    entry.field.Key.reserve(kKeyRoom);
    entry.json.reserve(kTextRoom);
    return one.extract(one.begin());
}

void ChangeQueue::Recycle(Map::node_type node) {
    if (spare_.size() >= kSpare) return;
    if (spare_.capacity() < kSpare) spare_.reserve(kSpare);
    spare_.push_back(std::move(node));
}

ChangeQueue::Map::node_type ChangeQueue::TakeSpare(std::size_t size, const json& value) {
    if (spare_.empty()) return {};
    // Best: a node of the value's kind (a text value: a text of enough room)
    // whose entry text has room, the smallest such; then one of the value's
    // kind, the largest; then the largest of any.
    const bool text = value.is_string();
    const std::size_t textSize = text ? value.get_ref<const std::string&>().size() : 0;
    auto rank = [&](const Map::node_type& node) {
        const Entry& entry = node.mapped();
        const bool nodeText = entry.field.Val.is_string();
        const bool kind =
            text ? nodeText && entry.field.Val.get_ref<const std::string&>().capacity() >= textSize
                 : !nodeText;
        const std::size_t capacity = entry.json.capacity();
        const int tier = kind && capacity >= size ? 0 : kind ? 1 : 2;
        // Within a tier: smallest room first when it fits, else largest first.
        return std::pair{tier, tier == 0 ? capacity : SIZE_MAX - capacity};
    };
    std::size_t best = 0;
    auto bestRank = rank(spare_[0]);
    for (std::size_t i = 1; i < spare_.size(); ++i) {
        auto r = rank(spare_[i]);
        if (r < bestRank) {
            best = i;
            bestRank = r;
        }
    }
    Map::node_type node = std::move(spare_[best]);
    if (best + 1 != spare_.size()) spare_[best] = std::move(spare_.back());
    spare_.pop_back();
    return node;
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
