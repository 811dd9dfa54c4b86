/*
 * Turns text into enum values and numbers into text that outlives the call. A NameIndex is built
 * once from an enumeration's entries, holding a name map that ignores case and a set of valid
 * values; Find tries the name first and then a decimal number. NumberText keeps its strings in a
 * cache shared by all callers.
 */
#include "game/config/enums/EnumTraits.h"

#include <charconv>
#include <map>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace enum_detail {
namespace {

// Folds ASCII letters only and does not depend on the locale.
constexpr char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Has to fold case just as CaseInsensitiveEqual does: keys that compare equal must hash alike, or
// "fire" would miss the entry for "FIRE".
struct CaseInsensitiveHash {
    std::size_t operator()(std::string_view s) const noexcept {
        std::uint64_t h = 1469598103934665603ull;  // FNV-1a
        for (char c : s) {
            h ^= static_cast<unsigned char>(Lower(c));
            h *= 1099511628211ull;
        }
        return static_cast<std::size_t>(h);
    }
};

struct CaseInsensitiveEqual {
    bool operator()(std::string_view a, std::string_view b) const noexcept {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (Lower(a[i]) != Lower(b[i])) return false;
        return true;
    }
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

struct NameIndex::Impl {
    // Names point at the string literals of the enumeration's table.
    std::unordered_map<std::string_view, std::int32_t, CaseInsensitiveHash, CaseInsensitiveEqual> byName;
    std::unordered_set<std::int32_t> values;
};

NameIndex::NameIndex(std::span<const EnumEntry> entries) : impl_(new Impl) {
    impl_->byName.reserve(entries.size());
    for (const EnumEntry& e : entries) {
        impl_->byName.emplace(e.name, e.value);  // the first-listed spelling wins a clash
        impl_->values.insert(e.value);
    }
}

NameIndex::~NameIndex() {
    delete impl_;
}

// Writes value only on success, so a caller's default survives a false result. For ELEMENT, " fire
// " and "3" both give 3, while "7" is refused because no member has that value.
bool NameIndex::Find(std::string_view text, std::int32_t& value) const {
    text = Trim(text);
    if (text.empty()) return false;
    if (auto it = impl_->byName.find(text); it != impl_->byName.end()) {
        value = it->second;
        return true;
    }
    // A number is accepted only when it is a member's value, so saved text
    // can never produce a value the game has no row for.
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars takes a minus sign but no plus, so the plus is skipped by hand. Without the next
    // test "+-1" would then be read as -1.
    if (*first == '+') {
        ++first;
        if (first != last && *first == '-') return false;
    }
    std::int32_t n = 0;
    auto [end, ec] = std::from_chars(first, last, n);
    // Refuses numbers too large for 32 bits, trailing characters as in "3x", and a lone "+".
    if (ec != std::errc() || end != last || first == last) return false;
    if (!impl_->values.contains(n)) return false;
    value = n;
    return true;
}

// The returned view points into the static map, whose entries are never erased or changed, so it
// stays valid after the lock is released. The lock spans both search and insert, since threads may
// ask at once.
std::string_view NumberText(std::int32_t value) {
    static std::mutex mutex;
    static std::map<std::int32_t, std::string> texts;  // nodes never move
    std::lock_guard lock(mutex);
    auto it = texts.find(value);
    if (it == texts.end()) it = texts.emplace(value, std::to_string(value)).first;
    return it->second;
}

}  // namespace enum_detail
