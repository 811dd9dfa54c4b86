#include "game/data/ServerDataApplier.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string_view>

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

struct StoreFailure {
    std::string what;
};

void Check(bool ok, const std::string& what) {
    if (!ok) throw StoreFailure{what};
}

std::string Short(const json& value) {
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    return text.size() > 60 ? text.substr(0, 57) + "..." : text;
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
        std::set<std::string, std::less<>> protectedKeys;
        // Keys named by a bad protected entry: their values are not written,
        // not even to the plain namespace.
        std::set<std::string, std::less<>> refused;
        for (const std::string& entry : data.ProtectedKey) {
            std::size_t bar = entry.find('|');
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
            Check(protectedPrefs.DeleteKey(key), "deleting protected " + key);
            protectedKeys.insert(std::move(key));
        }
        for (const std::string& key : data.AllKey) {
            if (key.empty() || IsQueueKey(key)) {
                Skip(result, key, "not a key server data may write");
                refused.insert(key);
                continue;
            }
            Check(plain.DeleteKey(key), "deleting plain " + key);
        }

        for (const auto& [key, value] : data.Data.items()) {
            if (value.is_null() || refused.count(key)) continue;
            if (key.empty() || IsQueueKey(key)) {
                Skip(result, key, "not a key server data may write");
                continue;
            }
            engine::Prefs& target = protectedKeys.count(key) ? protectedPrefs : plain;
            if (value.is_number_integer()) {
                // A 64-bit value keeps its low 32 bits, as the field it came from did.
                if (value.is_number_unsigned() &&
                    value.get<std::uint64_t>() >
                        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                    Skip(result, key, Short(value) + " is beyond a 64-bit integer");
                    continue;
                }
                auto wide = static_cast<std::uint64_t>(value.get<std::int64_t>());
                auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(wide));
                Check(target.SetInt(key, low), "writing " + key);
            } else if (value.is_number_float()) {
                std::string text = value.dump();
                float f = 0.0f;
                auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), f);
                if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(f)) {
                    Skip(result, key, text + " does not fit a float");
                    continue;
                }
                Check(target.SetFloat(key, f), "writing " + key);
            } else if (value.is_string()) {
                Check(target.SetString(key, value.get_ref<const std::string&>()), "writing " + key);
            } else {
                Skip(result, key, Short(value) + " is not an integer, a number or a text");
                continue;
            }
            ++result.written;
        }
        Check(plain.SetInt(UserDataServices::kChangeCountKey, data.DataVersion), "writing the data version");
    } catch (const StoreFailure& failure) {
        tx.Rollback();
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
