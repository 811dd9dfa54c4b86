#pragma once

// Table-driven enumerations. Each enumeration is written once as an X-macro
// list of members and MS_DEFINE_ENUM turns it into a scoped 32-bit enum plus
// a compile-time table of {name, value}. Member names are the saved and
// uploaded form (the NAME), numbers the configuration form, so both
// directions go through the helpers below.
//
//   #define MS_ENUM_DRONE(X) X(NONE, 0) X(DRONE1) X(DRONE2) X(DRONE3)
//   MS_DEFINE_ENUM(DRONE, MS_ENUM_DRONE)
//
// X(NAME) takes the previous value + 1, X(NAME, value) sets it. Two names
// may share a value (an alias); the first one listed is the one printed.
// MS_DEFINE_ENUM must stand at global scope (it specialises EnumTraits).

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

struct EnumEntry {
    std::string_view name;
    std::int32_t value;
};

// Specialised by MS_DEFINE_ENUM with kTypeName and kEntries.
template <typename E>
struct EnumTraits;

template <typename E>
concept TableEnum = std::is_enum_v<E> && requires {
    EnumTraits<E>::kTypeName;
    EnumTraits<E>::kEntries;
};

#define MS_ENUM_DETAIL_MEMBER(name, ...) name __VA_OPT__(= __VA_ARGS__),
#define MS_ENUM_DETAIL_ENTRY(name, ...) ::EnumEntry{#name, static_cast<std::int32_t>(Enum::name)},

#define MS_DEFINE_ENUM(Type, LIST)                                              \
    enum class Type : std::int32_t { LIST(MS_ENUM_DETAIL_MEMBER) };             \
    template <>                                                                 \
    struct EnumTraits<Type> {                                                   \
        using Enum = Type;                                                      \
        static constexpr std::string_view kTypeName = #Type;                    \
        static constexpr ::EnumEntry kEntries[] = {LIST(MS_ENUM_DETAIL_ENTRY)}; \
    };

namespace enum_detail {

// Case-insensitive name index of one enumeration, built once on first parse.
class NameIndex {
  public:
    explicit NameIndex(std::span<const EnumEntry> entries);
    ~NameIndex();
    NameIndex(const NameIndex&) = delete;
    NameIndex& operator=(const NameIndex&) = delete;

    // Member name (any case, surrounding blanks ignored) or a decimal number
    // that is a member's value; false for anything else.
    bool Find(std::string_view text, std::int32_t& value) const;

  private:
    struct Impl;
    Impl* impl_;
};

// Decimal text of a value that names no member; the text lives for the process.
std::string_view NumberText(std::int32_t value);

struct ValueSlot {
    std::int32_t value;
    std::size_t entry;  // first-listed entry with this value
};

template <TableEnum E>
inline constexpr std::span<const EnumEntry> kEntries{EnumTraits<E>::kEntries};
template <TableEnum E>
inline constexpr std::size_t kNames = std::size(EnumTraits<E>::kEntries);

constexpr std::size_t FindName(std::span<const EnumEntry> entries, std::string_view name) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].name == name) return i;
    return entries.size();
}

// Every entry sorted by value, ties kept in declaration order. The tables are
// written mostly in value order, so the insertion sort stays near linear and
// well inside the compilers' constant-evaluation limits.
template <TableEnum E>
constexpr std::array<ValueSlot, kNames<E>> MakeSorted() {
    const auto& raw = EnumTraits<E>::kEntries;
    std::array<ValueSlot, kNames<E>> out{};
    for (std::size_t i = 0; i < kNames<E>; ++i) {
        std::size_t k = i;
        for (; k > 0 && out[k - 1].value > raw[i].value; --k) out[k] = out[k - 1];
        out[k] = ValueSlot{raw[i].value, i};
    }
    return out;
}
template <TableEnum E>
inline constexpr std::array<ValueSlot, kNames<E>> kSorted = MakeSorted<E>();

template <TableEnum E>
constexpr std::size_t CountDistinct() {
    std::size_t n = 0;
    for (std::size_t i = 0; i < kNames<E>; ++i)
        n += (i == 0 || kSorted<E>[i].value != kSorted<E>[i - 1].value);
    return n;
}

template <TableEnum E>
inline constexpr std::size_t kCount = CountDistinct<E>();
template <TableEnum E>
inline constexpr std::size_t kNone = FindName(kEntries<E>, "NONE");
template <TableEnum E>
inline constexpr std::size_t kTotal = FindName(kEntries<E>, "TOTAL");
template <TableEnum E>
inline constexpr bool kHasNone = kNone<E> < kNames<E>;
template <TableEnum E>
inline constexpr bool kHasTotal = kTotal<E> < kNames<E>;

// Distinct values sorted ascending, each with its first-listed name.
template <TableEnum E>
constexpr std::array<ValueSlot, kCount<E>> MakeByValue() {
    std::array<ValueSlot, kCount<E>> out{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < kNames<E>; ++i)
        if (i == 0 || kSorted<E>[i].value != kSorted<E>[i - 1].value) out[n++] = kSorted<E>[i];
    return out;
}
template <TableEnum E>
inline constexpr std::array<ValueSlot, kCount<E>> kByValue = MakeByValue<E>();
template <TableEnum E>
inline constexpr std::int64_t kMin = kByValue<E>.front().value;
template <TableEnum E>
inline constexpr bool kDense = std::int64_t{kByValue<E>.back().value} - kMin<E> + 1 ==
                               std::int64_t(kCount<E>);

// Distinct values in declaration order (aliases dropped).
template <TableEnum E>
constexpr std::array<E, kCount<E>> MakeValues() {
    std::array<bool, kNames<E>> first{};
    for (const ValueSlot& slot : kByValue<E>) first[slot.entry] = true;
    std::array<E, kCount<E>> out{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < kNames<E>; ++i)
        if (first[i]) out[n++] = static_cast<E>(EnumTraits<E>::kEntries[i].value);
    return out;
}
template <TableEnum E>
inline constexpr std::array<E, kCount<E>> kValues = MakeValues<E>();

// Members a loop "up to TOTAL" visits: declaration order, stop at TOTAL, skip NONE.
template <TableEnum E>
constexpr bool Counted(E v) {
    return !(kHasNone<E> && static_cast<std::int32_t>(v) == EnumTraits<E>::kEntries[kNone<E>].value);
}
template <TableEnum E>
constexpr bool IsTotal(E v) {
    return kHasTotal<E> && static_cast<std::int32_t>(v) == EnumTraits<E>::kEntries[kTotal<E>].value;
}
template <TableEnum E>
constexpr std::size_t CountBeforeTotal() {
    std::size_t n = 0;
    for (E v : kValues<E>) {
        if (IsTotal(v)) break;
        n += Counted(v) ? 1 : 0;
    }
    return n;
}
template <TableEnum E>
constexpr std::array<E, CountBeforeTotal<E>()> MakeBeforeTotal() {
    std::array<E, CountBeforeTotal<E>()> out{};
    std::size_t n = 0;
    for (E v : kValues<E>) {
        if (IsTotal(v)) break;
        if (Counted(v)) out[n++] = v;
    }
    return out;
}
template <TableEnum E>
inline constexpr auto kBeforeTotal = MakeBeforeTotal<E>();

// Index into kByValue, or kCount when the value names no member.
template <TableEnum E>
constexpr std::size_t Slot(std::int64_t v) {
    constexpr std::size_t count = kCount<E>;
    if constexpr (kDense<E>) {
        std::int64_t i = v - kMin<E>;
        return (i >= 0 && i < std::int64_t(count)) ? std::size_t(i) : count;
    } else {
        std::size_t lo = 0, hi = count;
        while (lo < hi) {
            std::size_t mid = (lo + hi) / 2;
            if (kByValue<E>[mid].value < v)
                lo = mid + 1;
            else
                hi = mid;
        }
        return (lo < count && kByValue<E>[lo].value == v) ? lo : count;
    }
}

template <TableEnum E>
const NameIndex& Index() {
    static const NameIndex index(kEntries<E>);
    return index;
}

}  // namespace enum_detail

// ---- The generic API -------------------------------------------------------

// The enumeration's own name ("HERO").
template <TableEnum E>
constexpr std::string_view EnumTypeName() {
    return EnumTraits<E>::kTypeName;
}

// Every name in declaration order, aliases included.
template <TableEnum E>
constexpr std::span<const EnumEntry> EnumEntries() {
    return enum_detail::kEntries<E>;
}

// Distinct members in declaration order (an alias is not repeated).
template <TableEnum E>
constexpr std::span<const E> EnumValues() {
    return enum_detail::kValues<E>;
}

// Number of distinct values (EnumValues().size()).
template <TableEnum E>
constexpr std::size_t EnumCount() {
    return enum_detail::kCount<E>;
}

template <TableEnum E>
constexpr bool EnumHasNone = enum_detail::kHasNone<E>;
template <TableEnum E>
constexpr bool EnumHasTotal = enum_detail::kHasTotal<E>;

// Enumerations with a member NONE (the parse fallback) / a member TOTAL.
template <typename E>
concept TableEnumWithNone = TableEnum<E> && enum_detail::kHasNone<E>;
template <typename E>
concept TableEnumWithTotal = TableEnum<E> && enum_detail::kHasTotal<E>;

// The members a loop "up to TOTAL" visits: declaration order, before TOTAL,
// without NONE (HERO: NOVICE1 .. TUYU; LANGUAGE: English .. Japanese).
template <TableEnumWithTotal E>
constexpr std::span<const E> EnumValuesBeforeTotal() {
    return enum_detail::kBeforeTotal<E>;
}

template <TableEnum E>
constexpr std::int32_t EnumToInt(E e) {
    return static_cast<std::int32_t>(e);
}

template <TableEnum E>
constexpr bool EnumIsDefined(std::int64_t value) {
    return enum_detail::Slot<E>(value) < enum_detail::kCount<E>;
}

// NONE when the enumeration has it, else its first-listed member.
template <TableEnum E>
constexpr E EnumFallback() {
    using namespace enum_detail;
    return static_cast<E>(kEntries<E>[kHasNone<E> ? kNone<E> : 0].value);
}

// The member name (the first-listed one for an alias); a value that names no
// member gives its number as text.
template <TableEnum E>
std::string_view EnumName(E e) {
    using namespace enum_detail;
    std::size_t slot = Slot<E>(static_cast<std::int32_t>(e));
    if (slot < kCount<E>) return kEntries<E>[kByValue<E>[slot].entry].name;
    return enum_detail::NumberText(static_cast<std::int32_t>(e));
}

template <TableEnum E>
std::string EnumToString(E e) {
    return std::string(EnumName(e));
}

// The member of a number; a number that names no member gives EnumFallback()
// and *ok = false.
template <TableEnum E>
constexpr E EnumFromInt(std::int64_t value, bool* ok = nullptr) {
    bool defined = EnumIsDefined<E>(value);
    if (ok) *ok = defined;
    return defined ? static_cast<E>(value) : EnumFallback<E>();
}

// Parses a member name ignoring case (or the decimal number of a member).
// Leaves `out` untouched and returns false when the text names no member.
template <TableEnum E>
bool EnumTryParse(std::string_view text, E& out) {
    std::int32_t v = 0;
    if (!enum_detail::Index<E>().Find(text, v)) return false;
    out = static_cast<E>(v);
    return true;
}

// As EnumTryParse, giving `fallback` when the text names no member.
template <TableEnum E>
E EnumParse(std::string_view text, E fallback) {
    E out = fallback;
    EnumTryParse(text, out);
    return out;
}

// As EnumTryParse, giving NONE when the text names no member. Only for
// enumerations that have NONE; pass a fallback for the others.
template <TableEnumWithNone E>
E EnumParse(std::string_view text) {
    return EnumParse(text, EnumFallback<E>());
}

// fmt::format("{}", HERO::LISA) writes "LISA".
template <TableEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    template <typename Ctx>
    auto format(E e, Ctx& ctx) const {
        return fmt::formatter<std::string_view>::format(EnumName(e), ctx);
    }
};
