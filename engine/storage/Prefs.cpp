/*
 * Typed key-value access to one SQLite table of a PrefsStore. Prepare compiles the statements that
 * the other methods share, so it has to succeed before any of them is called. Reads go through
 * Read into a Row, and the Find methods accept it only if both its recorded kind and its stored
 * value fit; the Get methods add a default. Writes first ask the store through BeforeWrite and
 * report failures back to it. As statements are shared, each use resets its own when it ends.
 */
#include "engine/storage/Prefs.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "engine/platform/Log.h"
#include "engine/storage/PrefsStore.h"

namespace engine {
namespace {

const char* TypeName(PrefsType type) {
    switch (type) {
        case PrefsType::Int:
            return "an integer";
        case PrefsType::Float:
            return "a float";
        case PrefsType::String:
            return "a text";
    }
    return "an unknown kind of value";
}

// Resets a statement when the call using it ends, so no read keeps the
// database locked or a transaction open.
struct Reset {
    sqlite3_stmt* stmt;
    ~Reset() {
        sqlite3_reset(stmt);
        // Bound text is borrowed from the caller, so no binding may outlast the call.
        sqlite3_clear_bindings(stmt);
    }
};

void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // SQLITE_STATIC makes SQLite use the caller's bytes without a copy: they must stay alive and
    // unchanged until the binding is cleared.
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// The smallest text greater than every text starting with prefix; empty
// when there is none (the prefix is all 0xFF bytes, or empty).
std::string PrefixEnd(std::string_view prefix) {
    // Raises the last byte that can be raised: "ab" gives "ac", and "a" followed by 0xFF gives
    // "b", because 0xFF has no successor and is dropped.
    std::string end(prefix);
    while (!end.empty()) {
        unsigned char last = static_cast<unsigned char>(end.back());
        if (last != 0xFF) {
            end.back() = static_cast<char>(last + 1);
            return end;
        }
        end.pop_back();
    }
    return end;
}

}  // namespace

// One row as read. storage tells which of i, d and s was filled; for NULL none of them is.
struct Prefs::Row {
    PrefsType type = PrefsType::Int;
    bool known = true;
    int storage = SQLITE_NULL;  // SQLite's storage class of the value
    std::int64_t i = 0;
    double d = 0.0;
    std::string s;
};

// Only notes the store and table; the statements are made by Prepare.
Prefs::Prefs(PrefsStore& store, std::string table) : store_(store), table_(std::move(table)) {}

Prefs::~Prefs() {
    Finalize();
}

Prefs& Prefs::Protected() {
    return PrefsStore::Current().Protected();
}
Prefs& Prefs::Plain() {
    return PrefsStore::Current().Plain();
}

// Can be called repeatedly: pointers are nulled after release, and SQLite ignores a null
// statement.
void Prefs::Finalize() {
    for (sqlite3_stmt** stmt : {&get_, &set_, &delete_, &deleteAll_, &range_, &from_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
}

// Makes all six statements or none. Old ones are released first, so it can be called again for
// another connection.
bool Prefs::Prepare(std::string& reason) {
    Finalize();
    // The table name is one of two constants, never outside input.
    const std::string sql[] = {
        fmt::format("SELECT type, value FROM {} WHERE key = ?1", table_),
        fmt::format("INSERT INTO {}(key, type, value) VALUES(?1, ?2, ?3) ON CONFLICT(key) DO UPDATE SET "
                    "type = excluded.type, value = excluded.value",
                    table_),
        fmt::format("DELETE FROM {} WHERE key = ?1", table_),
        fmt::format("DELETE FROM {}", table_),
        fmt::format("SELECT key FROM {} WHERE key >= ?1 AND key < ?2 ORDER BY key", table_),
        fmt::format("SELECT key FROM {} WHERE key >= ?1 ORDER BY key", table_),
    };
    // Must keep the order of the sql array, as index k pairs each text with its statement.
    sqlite3_stmt** targets[] = {&get_, &set_, &delete_, &deleteAll_, &range_, &from_};
    for (std::size_t k = 0; k < std::size(targets); ++k) {
        if (sqlite3_prepare_v3(store_.db_, sql[k].c_str(), -1, SQLITE_PREPARE_PERSISTENT, targets[k],
                               nullptr) != SQLITE_OK) {
            // The message is taken before Finalize, whose calls on the same connection could
            // replace it.
            reason = fmt::format("table {}: {}", table_, sqlite3_errmsg(store_.db_));
            Finalize();
            return false;
        }
    }
    return true;
}

// Returns false both for a missing key and for a failed read; only the failure is reported to the
// store.
bool Prefs::Read(std::string_view key, Row& row) const {
    Reset reset{get_};
    BindText(get_, 1, key);
    int rc = sqlite3_step(get_);
    if (rc == SQLITE_DONE) return false;
    if (rc != SQLITE_ROW) {
        store_.Fail(fmt::format("reading {} key \"{}\"", table_, key));
        return false;
    }
    int type = sqlite3_column_int(get_, 0);
    // The number is kept even when it names no kind, so the warning can show it: a stored 7 is
    // reported as "an unknown kind of value (7)".
    row.known = type >= 1 && type <= 3;
    row.type = static_cast<PrefsType>(type);
    // Asked before any value is fetched, since fetching as text may convert the value and leave
    // its storage class undefined.
    row.storage = sqlite3_column_type(get_, 1);
    switch (row.storage) {
        case SQLITE_INTEGER:
            row.i = sqlite3_column_int64(get_, 1);
            break;
        case SQLITE_FLOAT:
            row.d = sqlite3_column_double(get_, 1);
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const unsigned char* text = sqlite3_column_text(get_, 1);
            // The size is asked after the text, because that call may convert the value and change
            // its length. Using the size also keeps zero bytes inside a string.
            int size = sqlite3_column_bytes(get_, 1);
            row.s.assign(text ? reinterpret_cast<const char*>(text) : "", static_cast<std::size_t>(size));
            break;
        }
        default:
            break;
    }
    return true;
}

namespace {

// What a damaged row holds, for the warning: its kind and a short form.
std::string Found(int storage, std::int64_t i, double d, const std::string& s) {
    // Texts over 40 bytes are cut to 37 plus three dots, which makes 40 again.
    auto clip = [](const std::string& text) { return text.size() > 40 ? text.substr(0, 37) + "..." : text; };
    switch (storage) {
        case SQLITE_INTEGER:
            return fmt::format("the integer {}", i);
        case SQLITE_FLOAT:
            return fmt::format("the number {}", d);
        case SQLITE_TEXT:
            return fmt::format("the text \"{}\"", clip(s));
        case SQLITE_BLOB:
            return fmt::format("a blob of {} bytes", s.size());
        default:
            return "NULL";
    }
}

// The row's value is sound for its kind.
bool Sound(PrefsType type, int storage, std::int64_t i) {
    // A whole number outside 32 bits is rejected and not cut down: 3000000000 stored as an integer
    // counts as damaged.
    switch (type) {
        case PrefsType::Int:
            return storage == SQLITE_INTEGER && i >= std::numeric_limits<std::int32_t>::min() &&
                   i <= std::numeric_limits<std::int32_t>::max();
        case PrefsType::Float:
            // A NaN is kept as NULL; an integral float may come back as an integer.
            return storage == SQLITE_FLOAT || storage == SQLITE_INTEGER || storage == SQLITE_NULL;
        case PrefsType::String:
            return storage == SQLITE_TEXT;
    }
    return false;
}

}  // namespace

// Names the first mismatch found: an unknown kind, then another known kind, then a bad value under
// the right kind. Asking for an integer where a float was written gives "holds a float where an
// integer is kept".
void Prefs::Damaged(std::string_view key, PrefsType wanted, const Row& row) const {
    std::string found = !row.known ? fmt::format("an unknown kind of value ({})", static_cast<int>(row.type))
                        : row.type != wanted ? std::string(TypeName(row.type))
                                             : Found(row.storage, row.i, row.d, row.s);
    LogWarning(
        fmt::format("Store {}: damaged value: table {}, key \"{}\" holds {} where {} is kept; the "
                    "default is used",
                    store_.Path().empty() ? std::string(":memory:") : store_.Path().string(), table_, key,
                    found, TypeName(wanted)));
}

bool Prefs::HasKey(std::string_view key) const {
    Row row;
    // Says only that a row exists; a damaged one counts, though the Find methods return nothing
    // for it.
    return Read(key, row);
}

std::optional<PrefsType> Prefs::TypeOf(std::string_view key) const {
    Row row;
    // Goes by the recorded kind alone and does not check that the value fits it.
    if (!Read(key, row) || !row.known) return std::nullopt;
    return row.type;
}

std::optional<std::int32_t> Prefs::FindInt(std::string_view key) const {
    Row row;
    if (!Read(key, row)) return std::nullopt;
    // Kinds are not converted into each other: an entry written as a float is reported as damaged
    // here, while a missing key returns quietly.
    if (!row.known || row.type != PrefsType::Int || !Sound(PrefsType::Int, row.storage, row.i)) {
        Damaged(key, PrefsType::Int, row);
        return std::nullopt;
    }
    // Loses nothing, as Sound has checked the 32-bit range.
    return static_cast<std::int32_t>(row.i);
}

std::optional<float> Prefs::FindFloat(std::string_view key) const {
    Row row;
    if (!Read(key, row)) return std::nullopt;
    if (!row.known || row.type != PrefsType::Float || !Sound(PrefsType::Float, row.storage, row.i)) {
        Damaged(key, PrefsType::Float, row);
        return std::nullopt;
    }
    // SQLite stores a NaN as NULL, so this gives back what SetFloat was handed.
    if (row.storage == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(row.storage == SQLITE_INTEGER ? static_cast<double>(row.i) : row.d);
}

std::optional<std::string> Prefs::FindString(std::string_view key) const {
    Row row;
    if (!Read(key, row)) return std::nullopt;
    if (!row.known || row.type != PrefsType::String || !Sound(PrefsType::String, row.storage, row.i)) {
        Damaged(key, PrefsType::String, row);
        return std::nullopt;
    }
    return std::move(row.s);
}

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue) const {
    // A missing key, a failed read and a damaged value all end in the default; FindInt shows only
    // that there was no usable value.
    return FindInt(key).value_or(defaultValue);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
    return FindFloat(key).value_or(defaultValue);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
    auto found = FindString(key);
    return found ? std::move(*found) : std::string(defaultValue);
}

// Only the argument that matches type is stored; callers fill the others with placeholders. An
// existing key gets the new kind along with the new value, so a key can change from integer to
// text.
bool Prefs::Write(std::string_view key, PrefsType type, std::int64_t i, double d, std::string_view s) {
    // The store can refuse the write, and then no statement is touched.
    if (!store_.BeforeWrite("writing", table_, key)) return false;
    Reset reset{set_};
    BindText(set_, 1, key);
    sqlite3_bind_int(set_, 2, static_cast<int>(type));
    switch (type) {
        case PrefsType::Int:
            sqlite3_bind_int64(set_, 3, i);
            break;
        case PrefsType::Float:
            sqlite3_bind_double(set_, 3, d);
            break;
        case PrefsType::String:
            BindText(set_, 3, s);
            break;
    }
    if (sqlite3_step(set_) != SQLITE_DONE) {
        store_.Fail(fmt::format("writing {} key \"{}\"", table_, key));
        store_.WriteFailed();
        return false;
    }
    return true;
}

bool Prefs::SetInt(std::string_view key, std::int32_t value) {
    return Write(key, PrefsType::Int, value, 0, {});
}

bool Prefs::SetFloat(std::string_view key, float value) {
    // A float widens to double exactly, so reading it back gives the same number.
    return Write(key, PrefsType::Float, 0, value, {});
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
    return Write(key, PrefsType::String, 0, 0, value);
}

// Deleting a key that does not exist succeeds, since the statement then simply finishes without
// removing a row.
bool Prefs::DeleteKey(std::string_view key) {
    if (!store_.BeforeWrite("deleting", table_, key)) return false;
    Reset reset{delete_};
    BindText(delete_, 1, key);
    if (sqlite3_step(delete_) != SQLITE_DONE) {
        store_.Fail(fmt::format("deleting {} key \"{}\"", table_, key));
        store_.WriteFailed();
        return false;
    }
    return true;
}

bool Prefs::DeleteAll() {
    // Empties this table only; there is no key to name.
    if (!store_.BeforeWrite("emptying", table_, {})) return false;
    Reset reset{deleteAll_};
    if (sqlite3_step(deleteAll_) != SQLITE_DONE) {
        store_.Fail(fmt::format("emptying {}", table_));
        store_.WriteFailed();
        return false;
    }
    return true;
}

std::vector<std::string> Prefs::KeysWithPrefix(std::string_view prefix) const {
    // end is declared ahead of reset, so it is destroyed after it and the borrowed bytes outlive
    // the binding.
    std::string end = PrefixEnd(prefix);
    // Prefix "ab" asks for keys from "ab" up to but not including "ac". An empty prefix, or one of
    // 0xFF bytes alone, has no upper bound and takes from_, which has a single parameter.
    sqlite3_stmt* stmt = end.empty() ? from_ : range_;
    Reset reset{stmt};
    BindText(stmt, 1, prefix);
    if (!end.empty()) BindText(stmt, 2, end);
    std::vector<std::string> keys;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        keys.emplace_back(text ? reinterpret_cast<const char*>(text) : "",
                          static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
    }
    // After an error part-way, the keys gathered so far are still returned.
    if (rc != SQLITE_DONE) store_.Fail(fmt::format("listing {} keys", table_));
    return keys;
}

bool Prefs::Flush() {
    // Writes nothing itself: it returns whether the store's failure flag was clear and then clears
    // it. The flag belongs to the store, so a Flush here also clears it for other Prefs on the
    // same store.
    bool ok = !store_.failedSinceFlush_;
    store_.failedSinceFlush_ = false;
    return ok;
}

}  // namespace engine
