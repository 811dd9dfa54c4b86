/*
 * Keeps backend requests that must not be lost in a numbered map, mirrored as one JSON object in
 * the protected store. Send tries the connection first and falls back to Enqueue; Upload later
 * takes the lowest number, sends it and erases it only once the backend has accepted it. Both
 * paths share failures_ for their waiting time and use the timers of KorvaIO, which run only after
 * its Schedule. Methods that read the queue call Load first, because the store may have changed
 * beneath the copy in memory.
 */
#include "game/online/KorvaGuaranteedQueue.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/platform/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "game/online/KorvaIO.h"

using nlohmann::json;

// The stored entries stay; with loaded_ cleared, the next Load reads them back.
void KorvaGuaranteedQueue::Reset() {
    allowQueue_ = false;
    loaded_ = false;
    inFlight_ = false;
    failures_ = 0;
    queue_.clear();
    dataChangePost_.Reset();
}

// Reads the store again on first use, after Unload or Reset, and when the store's generation
// number has moved on; otherwise the copy in memory stands.
void KorvaGuaranteedQueue::Load() {
    std::uint64_t generation = engine::PrefsStore::Generation();
    if (loaded_ && generation == generation_) return;
    loaded_ = true;
    generation_ = generation;
    queue_.clear();
    std::string text = engine::Prefs::Protected().GetString(kQueueKey);
    if (text.empty()) return;
    json all = json::parse(text, nullptr, false);
    if (!all.is_object()) {
        engine::LogError(
            fmt::format("Saved {} is not a JSON object; it is kept as {}.unreadable", kQueueKey, kQueueKey));
        // The text is set aside because the next Save writes over kQueueKey.
        engine::Prefs::Protected().SetString(std::string(kQueueKey) + ".unreadable", text);
        return;
    }
    for (auto& [key, envelope] : all.items()) {
        auto number = ChangeNumber(key);
        if (!number || !envelope.is_object() || !envelope.contains("Name")) {
            engine::LogWarning(fmt::format("Saved {}: entry '{}' cannot be read and is left out", kQueueKey,
                                           KorvaIO::Cut(key)));
            continue;
        }
        queue_[*number] = envelope;
    }
}

// Accepts plain digits only: "42" gives 42, while "", "-1" and "4a" give nothing. The limit of 18
// digits keeps the value below 10^18, which fits in 64 bits, so the sum cannot overflow.
std::optional<std::int64_t> KorvaGuaranteedQueue::ChangeNumber(const std::string& key) {
    if (key.empty() || key.size() > 18) return std::nullopt;
    std::int64_t value = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Writes the whole queue each time. A failure is logged and not passed on, and the entries remain
// in memory.
void KorvaGuaranteedQueue::Save() {
    try {
        json all = json::object();
        for (const auto& [key, envelope] : queue_) all[std::to_string(key)] = envelope;
        engine::Prefs& prefs = engine::Prefs::Protected();
        if (!prefs.SetString(kQueueKey, all.dump(-1, ' ', false, json::error_handler_t::replace)))
            throw std::runtime_error("the store refused the write");
        prefs.Flush();
    } catch (const std::exception& e) {
        engine::LogError(std::string("Save Error ") + e.what());
    }
}

const std::map<std::int64_t, json>& KorvaGuaranteedQueue::Entries() {
    Load();
    return queue_;
}

void KorvaGuaranteedQueue::Enqueue(const json& envelope) {
    Load();
    engine::Prefs& prefs = engine::Prefs::Protected();
    // A counter behind the queue (its store entry lost) must not overwrite or drop an entry.
    std::int64_t next =
        std::max<std::int64_t>(prefs.GetInt(kQueueCountKey, 0), queue_.empty() ? 0 : queue_.rbegin()->first) +
        1;
    // The counter is stored before the entry, so a stop between the two writes skips a number
    // instead of using it twice. With counter 3 and last key 7 the new key is 8.
    prefs.SetInt(kQueueCountKey, static_cast<std::int32_t>(next));
    prefs.Flush();
    queue_[next] = envelope;
    Save();
}

void KorvaGuaranteedQueue::Send(const json& envelope) {
    if (!KorvaIO::IsLogined()) return Enqueue(envelope);
    io_.SendMsg(envelope, {}, [this, envelope](const std::optional<KorvaError>& e) {
        engine::LogWarning(fmt::format("Backend: {} kept for resending: {}", envelope.value("Name", "?"),
                                       e ? e->ToString() : "no error"));
        Enqueue(envelope);
        // While the queue is held the entry just waits, since Allow raises the upload itself.
        if (allowQueue_) {
            // The counter is read before it is raised, so the first failure waits 1 second and the
            // second 2. A success in Upload sets it back to 0.
            io_.Timers().After(KorvaIO::Backoff(failures_++), [this] { RaiseDataChange(); });
            io_.Schedule();
        }
    });
}

void KorvaGuaranteedQueue::Allow(bool allowQueue) {
    allowQueue_ = allowQueue;
    RaiseDataChange();
}

void KorvaGuaranteedQueue::RaiseDataChange() {
    dataChangePost_.Post([this] { Upload(); });
}

// Sends one envelope at a time: inFlight_ blocks further calls until a handler clears it, and the
// success handler raises the next upload. Calls made while held, logged out or empty do nothing.
void KorvaGuaranteedQueue::Upload() {
    Load();
    if (!allowQueue_ || inFlight_ || queue_.empty() || !KorvaIO::IsLogined()) return;
    auto [key, envelope] = *queue_.begin();
    inFlight_ = true;
    std::uint64_t generation = generation_;
    io_.SendMsg(
        envelope,
        [this, key = key, generation](const MessageResponse&) {
            inFlight_ = false;
            failures_ = 0;
            // After a reload the same number may stand for another entry, so a reply from before
            // it erases nothing.
            if (generation == generation_) queue_.erase(key);
            Save();
            if (!queue_.empty()) RaiseDataChange();
        },
        [this](const std::optional<KorvaError>& e) {
            inFlight_ = false;
            engine::LogWarning("Backend: a queued request failed and waits: " +
                               (e ? e->ToString() : "no error"));
            Save();
            io_.Timers().After(KorvaIO::Backoff(failures_++), [this] { RaiseDataChange(); });
            io_.Schedule();
        });
}
