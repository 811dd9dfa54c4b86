/*
 * Replaces stored keys with the server's values inside one transaction. A first pass turns the
 * protected key list into a map of key to type tag, and a second converts the values of Data to
 * storable types; neither touches the store. Deletes and writes follow, with the data version
 * last. A bad entry goes through Skip and the run continues, while a failing store call goes
 * through Check, whose exception leads to the rollback.
 */
#include "game/data/ServerDataApplier.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <variant>

#include "engine/platform/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/PrefsTransaction.h"
#include "game/data/UserDataServices.h"

using nlohmann::json;

namespace {

// The queues (and their added entries, "<key>.<number>") are the device's
// own bookkeeping; server data never overwrites them.
bool IsQueueKey(std::string_view key) {
    // A shared prefix alone is not enough: for a queue named "Q", the keys "Q" and "Q.12" match,
    // while "Q2" is an ordinary key.
    for (std::string_view queue :
         {UserDataServices::kQueueKey, UserDataServices::kCacheQueueKey, UserDataServices::kEventQueueKey}) {
        if (key == queue ||
            (key.size() > queue.size() && key.substr(0, queue.size()) == queue && key[queue.size()] == '.'))
            return true;
    }
    return false;
}

void Skip(ServerDataResult& result, std::string_view key, const std::string& why) {
    ++result.skipped;
    engine::LogWarning(fmt::format("Server data: \"{}\" skipped: {}", key, why));
}

// Not derived from std::exception, so Apply catches it in its own handler, which appends "
// failed"; the text therefore reads like "writing gold".
struct StoreFailure {
    std::string what;
};

void Check(bool ok, const std::string& what) {
    if (!ok) throw StoreFailure{what};
}

// The replace handler keeps dump from throwing on invalid UTF-8, so a bad text can still be
// logged. A longer text is cut to 57 bytes plus three dots, 60 in all.
std::string Short(const json& value) {
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

using Stored = std::variant<std::int32_t, float, std::string>;

// What a value is stored as: by its tag ('I', 'F', 'S'), or by its JSON
// kind for an untagged key ('\0'); nullopt, with why, when it contradicts
// the tag or does not fit the store's field.
std::optional<Stored> ToStored(const json& value, char tag, std::string& why) {
    auto kind = [&](const char* expected) {
        why = Short(value) + " is not " + expected + " as its tag says";
        return std::nullopt;
    };
    if (tag == 'I' || (tag == '\0' && value.is_number_integer())) {
        if (!value.is_number_integer()) return kind("an integer");
        // A 32-bit field may come back as its unsigned reading: the same bits.
        bool fits = value.is_number_unsigned()
                        ? value.get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max()
                        : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                              value.get<std::int64_t>() <= std::numeric_limits<std::uint32_t>::max();
        if (!fits) {
            why = Short(value) + " does not fit a 32-bit integer";
            return std::nullopt;
        }
        // Going through unsigned keeps the low 32 bits: 4294967295 is stored as -1, and -5 wraps
        // to a large 64-bit number whose low half reads as -5 again.
        auto wide = value.is_number_unsigned() ? value.get<std::uint64_t>()
                                               : static_cast<std::uint64_t>(value.get<std::int64_t>());
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(wide));
    }
    if (tag == 'F' || (tag == '\0' && value.is_number_float())) {
        if (!value.is_number()) return kind("a number");
        // The decimal text is parsed straight to float, so an overflow shows as an error code:
        // 1e39 fails in from_chars, becomes infinity and is refused. An integer such as 3 is
        // converted through double instead.
        std::string text = value.dump();
        float f = 0.0f;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), f);
        if (value.is_number_integer())
            f = static_cast<float>(value.get<double>());
        else if (ec != std::errc() || end != text.data() + text.size())
            f = INFINITY;
        if (!std::isfinite(f)) {
            why = text + " does not fit a float";
            return std::nullopt;
        }
        return f;
    }
    if (tag == 'S' || (tag == '\0' && value.is_string())) {
        if (!value.is_string()) return kind("a text");
        return value.get<std::string>();
    }
    why = Short(value) + " is not an integer, a number or a text";
    return std::nullopt;
}

}  // namespace

ServerDataResult ServerDataApplier::Apply(const KorvaSession& /*session*/, const ServerData& data) {
    ServerDataResult result;
    if (!data.Data.is_object()) {
        result.error = "Data is not an object";
        return result;
    }
    engine::PrefsStore& store = engine::PrefsStore::Current();
    engine::Prefs& protectedPrefs = store.Protected();
    engine::Prefs& plain = store.Plain();
    engine::PrefsTransaction tx(store);
    if (!tx.Active()) {
        result.error = "the store could not open a transaction";
        return result;
    }

    try {
        // Protected key -> its type tag ('I', 'S' or 'F').
        std::map<std::string, char, std::less<>> protectedKeys;
        // Keys named by a bad entry or holding a value they cannot take: the
        // local value stays, and nothing is written to either namespace.
        std::set<std::string, std::less<>> refused;
        for (const std::string& entry : data.ProtectedKey) {
            std::size_t bar = entry.find('|');
            // "INT|gold" splits at the first bar into tag INT and key gold, so a key may hold
            // further bars. Without a bar the whole entry serves as tag and key, and that key is
            // refused.
            std::string_view tag = std::string_view(entry).substr(0, bar);
            std::string key = bar == std::string::npos ? entry : entry.substr(bar + 1);
            if (bar == std::string::npos || (tag != "INT" && tag != "STR" && tag != "FLO")) {
                Skip(result, entry, "unknown type tag in the protected key list");
                refused.insert(key);
                continue;
            }
            if (key.empty() || IsQueueKey(key)) {
                Skip(result, entry, "not a key server data may write");
                refused.insert(key);
                continue;
            }
            // The first letters of the three tags differ, so one char is enough. A key listed
            // twice takes its last tag, and a key that is also in refused stays refused, as the
            // later steps test that set.
            protectedKeys[std::move(key)] = tag[0];
        }
        // Each value is checked against its key's tag (a plain key against
        // what the store can hold) before anything is deleted.
        std::map<std::string_view, Stored> values;
        for (const auto& [key, value] : data.Data.items()) {
            // A null value is not written, but it does not save a listed key from the delete
            // below. A refused key was counted with its entry and is not counted again.
            if (value.is_null() || refused.count(key)) continue;
            if (key.empty() || IsQueueKey(key)) {
                Skip(result, key, "not a key server data may write");
                continue;
            }
            auto tagged = protectedKeys.find(key);
            std::string why;
            auto stored = ToStored(value, tagged == protectedKeys.end() ? '\0' : tagged->second, why);
            if (!stored) {
                Skip(result, key, why);
                if (tagged != protectedKeys.end()) refused.insert(key);
                continue;
            }
            // The map keeps views of the key strings inside data.Data, which stays alive for the
            // whole call.
            values.emplace(key, std::move(*stored));
        }
        // Deletes precede the writes, which would otherwise be lost; a listed key with no value in
        // Data ends up absent.
        for (const auto& [key, tag] : protectedKeys)
            if (!refused.count(key)) Check(protectedPrefs.DeleteKey(key), "deleting protected " + key);
        for (const std::string& key : data.AllKey) {
            if (key.empty() || IsQueueKey(key)) {
                Skip(result, key, "not a key server data may write");
                continue;
            }
            if (!refused.count(key)) Check(plain.DeleteKey(key), "deleting plain " + key);
        }

        for (const auto& [key, stored] : values) {
            std::string name(key);
            // A key without a tag goes to the plain namespace even when AllKey does not name it.
            engine::Prefs& target = protectedKeys.count(key) ? protectedPrefs : plain;
            if (const auto* i = std::get_if<std::int32_t>(&stored))
                Check(target.SetInt(name, *i), "writing " + name);
            else if (const auto* f = std::get_if<float>(&stored))
                Check(target.SetFloat(name, *f), "writing " + name);
            else
                Check(target.SetString(name, std::get<std::string>(stored)), "writing " + name);
            ++result.written;
        }
        // Inside the transaction, so the version cannot advance without the values it belongs to.
        Check(plain.SetInt(UserDataServices::kChangeCountKey, data.DataVersion), "writing the data version");
    } catch (const StoreFailure& failure) {
        tx.Rollback();
        // The written count returns to zero because the writes are undone, while skipped still
        // tells how many entries were left out.
        result = ServerDataResult{false, 0, result.skipped, failure.what + " failed"};
        return result;
    } catch (const std::exception& e) {
        tx.Rollback();
        result = ServerDataResult{false, 0, result.skipped, e.what()};
        return result;
    }
    if (!tx.Commit())
        return ServerDataResult{false, 0, result.skipped, "the store could not commit the data"};
    store.Protected().Flush();
    result.applied = true;
    return result;
}
