#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace engine {

class PrefsStore;

// The kind of a stored value; a key holds one value of one kind.
enum class PrefsType { Int = 1, Float = 2, String = 3 };

// One namespace of a PrefsStore: 32-bit integers, 32-bit floats and texts
// under text keys. A getter returns its default for a missing key and, with
// a logged warning naming the key, the table and what was found, for a
// damaged value: another kind than asked, or a stored value that is not of
// its own kind (a text, a fraction, NULL or a number beyond 32 bits where
// an integer is kept; a text or blob where a float is; a number, NULL or
// blob where a text is). A float kept as NULL is a NaN. Setters return
// false (and log an error naming the key and the file) when the write
// failed. Keys are always bound as parameters, never put into SQL text.
class Prefs {
  public:
    // The namespaces of the current store (PrefsStore::Current()).
    static Prefs& Protected();
    static Prefs& Plain();

    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;
    ~Prefs();

    bool HasKey(std::string_view key) const;
    // The kind stored under key; nullopt when the key is absent.
    std::optional<PrefsType> TypeOf(std::string_view key) const;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // The stored value; nullopt when the key is absent or its value damaged
    // (then logged as above).
    std::optional<std::int32_t> FindInt(std::string_view key) const;
    std::optional<float> FindFloat(std::string_view key) const;
    std::optional<std::string> FindString(std::string_view key) const;

    bool SetInt(std::string_view key, std::int32_t value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    // Removing an absent key succeeds.
    bool DeleteKey(std::string_view key);
    // Empties this namespace only.
    bool DeleteAll();
    // The keys that start with prefix, in byte order.
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) const;

    // Every write that returned true is already durable; Flush reports false
    // (once) when some write of the store failed since the last Flush.
    // Inside a PrefsTransaction the writes become durable at its outermost
    // commit.
    bool Flush();

    // "protected" or "plain".
    const std::string& Name() const { return table_; }

  private:
    friend class PrefsStore;
    Prefs(PrefsStore& store, std::string table);

    struct Row;
    bool Read(std::string_view key, Row& row) const;
    bool Write(std::string_view key, PrefsType type, std::int64_t i, double d, std::string_view s);
    bool Prepare(std::string& reason);
    void Finalize();
    void Damaged(std::string_view key, PrefsType wanted, const Row& row) const;

    PrefsStore& store_;
    std::string table_;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* range_ = nullptr;
    sqlite3_stmt* from_ = nullptr;
};

}  // namespace engine
