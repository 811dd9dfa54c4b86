#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/FramePost.h"
#include "game/data/DataField.h"

class UserDataServices;

// Sends what the data services queued: one frame after the last change of a
// burst, when uploads are allowed and the backend client is logged in, the
// change queues compacted to the newest value per key as one
// "UPDATE_PRIVATE_DATA_V1", and the player events one at a time. A
// successful reply removes exactly what was sent.
class UserDataUploader {
  public:
    explicit UserDataUploader(UserDataServices& services) : s_(services) {}

    // Sends the compacted queues when allowed and logged in; otherwise
    // compacts the main queue and saves.
    void UploadPrivateData();
    // Sends the first queued event when allowed and logged in.
    void UploadEventStream();
    // A change or an event was queued: its upload runs once the burst ends.
    void RaiseDataChange() { Raise(onDataChange_); }
    void RaiseEventChange() { Raise(onStreamEventChange_); }
    // The services are up: the uploads raised before run when due.
    void Start();
    // Runs the uploads whose burst ended (tests without a frame loop).
    void Tick();
    // Nothing raised, nothing posted (a new store).
    void Reset();

  private:
    struct Debounce {
        bool pending = false;
        std::int64_t frame = 0;
    };

    // Keeps the newest entry per key (numbers compared as integers) over the
    // given queues together; superseded entries leave the queue that holds them.
    void Compact(bool main, bool cache);
    void OnUploadSuccess(std::uint64_t epoch, const std::map<std::string, DataField>& sent);
    void Raise(Debounce& debounce);
    std::int64_t Frame() const;
    void ScheduleTick();
    void RunDue();

    UserDataServices& s_;
    // Reused by every compaction, so an offline save allocates nothing once warm.
    struct CompactItem {
        std::string_view key;
        std::int64_t number;
        const std::string* numberText;
        bool inMain;
    };
    std::vector<CompactItem> compactItems_;
    Debounce onDataChange_;
    Debounce onStreamEventChange_;
    std::int64_t manualFrame_ = 0;
    engine::FramePost tickPost_;
};
