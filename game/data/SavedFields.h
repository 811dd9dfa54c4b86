#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/config/enums/EnumTraits.h"
#include "game/data/BaseUserData.h"
#include "game/data/Database.h"
#include "game/data/ProtectedPrefs.h"

// How a field is compared with its shadow when the part saves. Flags combine.
enum class SaveRule : std::uint8_t {
    OnChange = 0,   // written when its stored form differs from the shadow
    EverySave = 1,  // written on every save (the store still reports only a changed value)
    Upload = 2,     // written with upload, whatever the save asks
};
constexpr SaveRule operator|(SaveRule a, SaveRule b) {
    return static_cast<SaveRule>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasRule(SaveRule set, SaveRule flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

// Which candidates of a per-entity collection exist in the store at load.
template <typename R>
struct RecordRule {
    std::string field;                   // empty: every candidate is a record
    bool whenStored = false;             // a record when the field's key is stored
    std::function<bool(const R&)> test;  // a record when the test holds for the field just read

    static RecordRule Always() { return {}; }
    // The key "<id>_<field>" is stored (a 64-bit field is stored under two other keys).
    static RecordRule WhenStored(std::string field) { return {std::move(field), true, {}}; }
    // The field, read alone with its default, passes the test.
    static RecordRule When(std::string field, std::function<bool(const R&)> test) {
        return {std::move(field), false, std::move(test)};
    }
};

namespace saved_fields_detail {

template <typename T>
constexpr bool kSmallInt =
    std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, std::int64_t> &&
    (std::is_signed_v<T> ? sizeof(T) <= 4 : sizeof(T) < 4);

// The stored kind of a field type: int (small integers, booleans, enums),
// 64-bit, float, text, date, or JSON text for everything else.
template <typename T>
bool Read(const std::string& key, const T& fallback, T& out, std::string& error) {
    if constexpr (std::is_same_v<T, bool>) {
        out = Database::GetBool(key, fallback);
    } else if constexpr (TableEnum<T>) {
        int raw = ProtectedPrefs::GetInt(key, EnumToInt(fallback));
        if (!EnumIsDefined<T>(raw)) {
            error = std::to_string(raw) + " names no " + std::string(EnumTypeName<T>()) + " member";
            return false;
        }
        out = static_cast<T>(raw);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        out = Database::GetLong(key, fallback);
    } else if constexpr (kSmallInt<T>) {
        int raw = ProtectedPrefs::GetInt(key, static_cast<int>(fallback));
        if (!std::in_range<T>(raw)) {
            error = std::to_string(raw) + " is out of range";
            return false;
        }
        out = static_cast<T>(raw);
    } else if constexpr (std::is_same_v<T, float>) {
        out = Database::GetFloat(key, fallback);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = Database::GetString(key, fallback);
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        return Database::TryGetDateTime(key, fallback, out, &error);
    } else {
        return Database::TryGetCustomData(key, fallback, out, &error);
    }
    return true;
}

template <typename T>
StoredForm Encode(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return std::int64_t{value ? 1 : 0};
    } else if constexpr (TableEnum<T>) {
        return std::int64_t{EnumToInt(value)};
    } else if constexpr (std::is_same_v<T, std::int64_t> || kSmallInt<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        return value.ToString();
    } else if constexpr (requires(std::string & out) { AppendSavedJson(out, value); }) {
        // A type with a direct writer (the same text, without a json value).
        std::string out;
        AppendSavedJson(out, value);
        return out;
    } else {
        return Database::ToJsonText(nlohmann::json(value));
    }
}

// Whether a field type is stored as text (texts, dates and JSON).
template <typename T>
constexpr bool kTextForm = !std::is_same_v<T, bool> && !TableEnum<T> && !std::is_same_v<T, std::int64_t> &&
                           !kSmallInt<T> && !std::is_same_v<T, float>;

// Encode, a text form into the memory of the text out already holds.
template <typename T>
void EncodeInto(StoredForm& out, const T& value) {
    if constexpr (kTextForm<T> && (std::is_same_v<T, std::string> || std::is_same_v<T, engine::DateTime> ||
                                   requires(std::string & text) { AppendSavedJson(text, value); })) {
        if (!std::holds_alternative<std::string>(out)) out.template emplace<std::string>();
        std::string& text = std::get<std::string>(out);
        if constexpr (std::is_same_v<T, std::string>) {
            text = value;
        } else if constexpr (std::is_same_v<T, engine::DateTime>) {
            text.clear();
            value.AppendTo(text);
        } else {
            text.clear();
            AppendSavedJson(text, value);
        }
    } else {
        out = Encode(value);
    }
}

template <typename T>
void Write(const std::string& key, const T& value, const StoredForm& form, bool push) {
    if constexpr (std::is_same_v<T, bool>) {
        Database::SetBool(key, value, push);
    } else if constexpr (TableEnum<T> || kSmallInt<T>) {
        Database::SetInt(key, static_cast<int>(std::get<std::int64_t>(form)), push);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        Database::SetLong(key, value, push);
    } else if constexpr (std::is_same_v<T, float>) {
        Database::SetFloat(key, value, push);
    } else {
        // Texts, dates ("dd/MM/yyyy HH:mm:ss") and JSON.
        Database::SetString(key, std::get<std::string>(form), push);
    }
}

// Appends the key text of an entity: an enumeration member's name or a number.
template <typename Id>
void AppendKeyPart(std::string& out, const Id& id) {
    if constexpr (TableEnum<Id>) {
        out.append(EnumName(id));
    } else if constexpr (std::is_integral_v<Id>) {
        char digits[24];
        auto end = std::to_chars(digits, digits + sizeof digits, id).ptr;
        out.append(digits, end);
    } else {
        out.append(std::string_view(id));
    }
}

}  // namespace saved_fields_detail

// The one walk over a part's declared fields that both Load and Save run.
// A part (and every record it saves per entity) lists its fields in a
// Fields(SavedFields&) function, in load and save order:
//
//   void Hero::Fields(SavedFields& f) {                 // keys "<code>_<name>"
//       f.Field("Level", Level, 0);
//       f.Field("ListChannel", ListChannel, {HERO::NONE, HERO::NONE});
//   }
//   void HeroesData::Fields(SavedFields& f) {
//       f.Records(Heroes, &Hero::CodeName, LoadableCodes(),
//                 RecordRule<Hero>::When("Level", [](const Hero& h) { return h.Level > 0; }));
//       f.Field("FirstClaimReward", FirstClaimReward, 0);
//   }
//
// The field type picks the stored form: bool, enumerations and integers up
// to 32 bits are integers, int64 is the "_lowBits"/"_highBits" pair, float,
// std::string, engine::DateTime is the "dd/MM/yyyy HH:mm:ss" text, and any
// other type is JSON text (nlohmann to_json/from_json). A default is a value
// or a callable that makes one (read only when the key is loaded).
class SavedFields {
  public:
    bool Loading() const { return mode_ == Mode::Load; }

    // One field under GetDataKey(<scope>_<name>).
    template <typename T>
    void Field(std::string_view name, T& value, const std::type_identity_t<T>& fallback,
               SaveRule rule = SaveRule::OnChange) {
        Visit(
            name, value, [&] { return fallback; }, rule);
    }
    template <typename T, std::invocable D>
    void Field(std::string_view name, T& value, D&& makeDefault, SaveRule rule = SaveRule::OnChange) {
        Visit(
            name, value, [&] { return static_cast<T>(makeDefault()); }, rule);
    }

    // Per-entity records, each under "<id>_<field>" (the id's member name or
    // number). Load clears the list and walks loadIds, keeping the
    // candidates the rule admits; Save walks the records held.
    template <typename R, typename Id, typename Ids>
    void Records(std::vector<R>& list, Id R::*id, const Ids& loadIds,
                 const RecordRule<R>& rule = RecordRule<R>::Always()) {
        if (!Loading()) {
            for (R& record : list) SaveRecord(record.*id, record);
            return;
        }
        list.clear();
        for (const auto& candidate : loadIds) {
            R record{};
            record.*id = static_cast<Id>(candidate);
            if (LoadRecord(record.*id, record, rule)) list.push_back(std::move(record));
        }
    }
    template <typename K, typename R, typename Ids>
    void Records(std::map<K, R>& map, K R::*id, const Ids& loadIds,
                 const RecordRule<R>& rule = RecordRule<R>::Always()) {
        if (!Loading()) {
            for (auto& [key, record] : map) SaveRecord(key, record);
            return;
        }
        map.clear();
        for (const auto& candidate : loadIds) {
            R record{};
            record.*id = static_cast<K>(candidate);
            K key = record.*id;
            if (LoadRecord(key, record, rule)) map.insert_or_assign(key, std::move(record));
        }
    }

    // A map of single values, one key per entry: "<prefix>_<id>" ("<id>"
    // without a prefix). Load fills every id of loadIds; Save walks the map.
    template <typename K, typename V, typename Ids>
    void Entries(std::string_view prefix, std::map<K, V>& map, const Ids& loadIds,
                 const std::type_identity_t<V>& fallback, SaveRule rule = SaveRule::OnChange) {
        if (Loading()) {
            map.clear();
            for (const auto& candidate : loadIds) {
                K key = static_cast<K>(candidate);
                Field(EntryName(prefix, key), map[key], fallback, rule);
            }
            return;
        }
        for (auto& [key, value] : map) Field(EntryName(prefix, key), value, fallback, rule);
    }

    // The full stored key of a field name in the current scope.
    std::string KeyOf(std::string_view name) const;
    // "a_b"; a or b alone when the other is empty.
    static std::string Join(std::string_view a, std::string_view b);

  private:
    friend class BaseUserData;
    enum class Mode { Load, Save };

    SavedFields(BaseUserData& owner, Mode mode, bool push);

    // Keys are built in one buffer the part keeps (its prefix, the scope,
    // then the field's name), so a save that writes nothing allocates nothing.
    // The key of a name in the current scope; valid until the next call.
    const std::string& ScopedKey(std::string_view name);
    // The current scope ("" at the top, "<id>" or "<id>_<id>" in records).
    std::string_view Scope() const;
    // Enters the scope of one record; returns the scope to go back to.
    template <typename Id>
    std::size_t EnterScope(const Id& id) {
        const std::size_t outer = scopeEnd_;
        key_->resize(scopeEnd_);
        if (scopeEnd_ > prefixEnd_) key_->push_back('_');
        saved_fields_detail::AppendKeyPart(*key_, id);
        scopeEnd_ = key_->size();
        return outer;
    }
    void LeaveScope(std::size_t outer) { scopeEnd_ = outer; }
    // "<prefix>_<id>" ("<id>" without a prefix), in a buffer of its own.
    template <typename K>
    const std::string& EntryName(std::string_view prefix, const K& id) {
        std::string& name = *entryName_;
        name.assign(prefix);
        if (!prefix.empty()) name.push_back('_');
        saved_fields_detail::AppendKeyPart(name, id);
        return name;
    }

    template <typename T, typename MakeDefault>
    void Visit(std::string_view name, T& value, MakeDefault makeDefault, SaveRule rule) {
        if (probing_ && name != probe_) return;
        const std::string& key = ScopedKey(name);
        if (Loading()) {
            T fallback = makeDefault();
            std::string error;
            if (!saved_fields_detail::Read(key, fallback, value, error)) {
                Damaged(key, error);
                value = std::move(fallback);
            }
            if (!probing_) ShadowLoaded(key, value);
            return;
        }
        if constexpr (std::equality_comparable<T>) {
            // Compared as it is: an unchanged field costs a lookup and a compare.
            auto* shadow = FindShadow<T>(key);
            if (shadow && shadow->value == value && !HasRule(rule, SaveRule::EverySave)) return;
            StoredForm number;
            const StoredForm& form = Encoded(value, number);
            saved_fields_detail::Write(key, value, form, push_ || HasRule(rule, SaveRule::Upload));
            if (shadow)
                shadow->value = value;
            else
                shadow = SetShadow(key, value);
            Written(*shadow);
        } else {
            StoredForm number;
            const StoredForm& form = Encoded(value, number);
            auto* shadow = FindShadow<StoredForm>(key);
            const bool write = HasRule(rule, SaveRule::EverySave) || !shadow || shadow->value != form;
            if (write) saved_fields_detail::Write(key, value, form, push_ || HasRule(rule, SaveRule::Upload));
            if (shadow)
                shadow->value = form;
            else
                shadow = SetShadow(key, form);
            if (write) Written(*shadow);
        }
    }

    template <typename T>
    struct Shadow : SavedShadow {
        explicit Shadow(T v) : value(std::move(v)) {}
        std::unique_ptr<SavedShadow> Clone() const override { return std::make_unique<Shadow>(value); }
        T value;
    };
    template <typename T>
    Shadow<T>* FindShadow(const std::string& key) const {
        auto it = owner_.shadows_.find(key);
        return it == owner_.shadows_.end() ? nullptr : dynamic_cast<Shadow<T>*>(it->second.get());
    }
    // The stored form of value: a text in the part's kept buffer, a number in `number`.
    template <typename T>
    StoredForm& Encoded(const T& value, StoredForm& number) {
        StoredForm& form = saved_fields_detail::kTextForm<T> ? owner_.formBuffer_ : number;
        saved_fields_detail::EncodeInto(form, value);
        return form;
    }
    template <typename T>
    Shadow<T>* SetShadow(const std::string& key, T value) {
        auto made = std::make_unique<Shadow<T>>(std::move(value));
        Shadow<T>* shadow = made.get();
        auto it = owner_.shadows_.find(key);
        if (it != owner_.shadows_.end())
            it->second = std::move(made);
        else
            owner_.shadows_.emplace(key, std::move(made));
        return shadow;
    }
    // The shadow a load leaves: the value itself when it can be compared.
    template <typename T>
    void ShadowLoaded(const std::string& key, const T& value) {
        if constexpr (std::equality_comparable<T>)
            SetShadow(key, value);
        else
            SetShadow(key, saved_fields_detail::Encode(value));
    }

    template <typename Id, typename R>
    void SaveRecord(const Id& id, R& record) {
        const std::size_t outer = EnterScope(id);
        record.Fields(*this);
        LeaveScope(outer);
    }
    template <typename Id, typename R>
    bool LoadRecord(const Id& id, R& record, const RecordRule<R>& rule) {
        const std::size_t outer = EnterScope(id);
        if (!rule.field.empty()) {
            bool admitted = true;
            if (rule.whenStored) {
                admitted = ProtectedPrefs::HasKey(ScopedKey(rule.field));
            } else {
                SavedFields probe(owner_, Mode::Load, false, Scope());
                probe.probing_ = true;
                probe.probe_ = rule.field;
                record.Fields(probe);
                admitted = rule.test(record);
            }
            if (!admitted) {
                LeaveScope(outer);
                return false;
            }
        }
        record.Fields(*this);
        LeaveScope(outer);
        return true;
    }

    void Damaged(const std::string& key, const std::string& reason) const;
    // Marks a field written by the part's open transaction.
    void Written(SavedShadow& shadow);

    // A probe's walk: its own buffers, so it leaves the outer walk's keys alone.
    SavedFields(BaseUserData& owner, Mode mode, bool push, std::string_view scope);

    BaseUserData& owner_;
    Mode mode_;
    bool push_ = false;
    std::string ownKey_, ownEntryName_;  // a probe's buffers
    std::string* key_;                   // "<prefix><scope>_<name>"
    std::string* entryName_;
    std::size_t prefixEnd_ = 0;  // the prefix's end in key_
    std::size_t scopeEnd_ = 0;   // the scope's end in key_
    bool probing_ = false;       // reads only the field named probe_, without shadows
    std::string probe_;
};
