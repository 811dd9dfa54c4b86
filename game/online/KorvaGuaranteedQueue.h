#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/time/FramePost.h"

class KorvaIO;

// The backend client's guaranteed requests: envelopes kept in the protected
// store under numbered keys and sent one at a time, in key order, while
// uploads are allowed and the client is logged in. A refused or unanswered
// envelope stays and is retried with back-off.
class KorvaGuaranteedQueue {
  public:
    // Protected store keys.
    static constexpr const char* kQueueKey = "REQUEST_GUARANTEED_CACHED";
    static constexpr const char* kQueueCountKey = "REQUEST_GUARANTEED_COUNT";

    explicit KorvaGuaranteedQueue(KorvaIO& io) : io_(io) {}

    // At once while logged in (queued when refused or unanswered), else into
    // the queue.
    void Send(const nlohmann::json& envelope);
    // Releases or holds the queue, and triggers its upload.
    void Allow(bool allowQueue);
    bool Allowed() const { return allowQueue_; }
    // Key (number) -> envelope.
    const std::map<std::int64_t, nlohmann::json>& Entries();
    // Read again from the store on next use (a new start).
    void Unload() { loaded_ = false; }
    // Forgets the run's state: held, nothing in memory or in flight.
    void Reset();

  private:
    void Load();
    void Enqueue(const nlohmann::json& envelope);
    static std::optional<std::int64_t> ChangeNumber(const std::string& key);
    void Save();
    void RaiseDataChange();
    void Upload();

    KorvaIO& io_;
    bool allowQueue_ = false;
    bool loaded_ = false;
    std::uint64_t generation_ = 0;
    bool inFlight_ = false;
    int failures_ = 0;
    std::map<std::int64_t, nlohmann::json> queue_;
    engine::FramePost dataChangePost_;
};
