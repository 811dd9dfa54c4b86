/*
 * Decides when queued player data leaves for the backend and tidies the queues on the way.
 * RaiseDataChange and RaiseEventChange only record a frame; RunDue starts the matching upload once
 * a later frame has come, so a burst of raises ends in a single upload. Queues, epochs, change
 * flags and saving all belong to the services object, whose state is read and changed directly. A
 * reply is matched against copies taken at send time, so changes made while a request was under
 * way stay queued.
 */
#include "game/data/UserDataUploader.h"

#include <algorithm>

#include "engine/time/Application.h"
#include "engine/time/FramePost.h"
#include "engine/time/Time.h"
#include "game/data/UserDataServices.h"
#include "game/online/KorvaIO.h"
#include "game/online/KorvaMessages.h"

using nlohmann::json;

namespace {

constexpr float kUploadTimeout = 5.0f;

}  // namespace

// ---- compaction and upload -------------------------------------------------

void UserDataUploader::Compact(bool main, bool cache) {
    // The items hold views and pointers into the live queue entries, so they are valid only within
    // this call, which is why the list is emptied again at the end.
    std::vector<CompactItem>& items = compactItems_;
    items.clear();
    for (auto [queue, inMain] : {std::pair{&s_.mainQueue_, true}, std::pair{&s_.cacheQueue_, false}}) {
        if (inMain ? !main : !cache) continue;
        for (const auto& [number, entry] : queue->Entries())
            items.push_back({entry.field.Key, ChangeQueue::Number(number).value_or(0), &number, inMain});
    }
    // Per key, the highest number first: it survives, the rest of its run goes.
    std::sort(items.begin(), items.end(), [](const CompactItem& a, const CompactItem& b) {
        // Numbers compare as integers: for one key, 10 comes before 9 and survives, where a text
        // compare would keep 9. A number that doesn't parse counts as 0.
        return a.key != b.key ? a.key < b.key : a.number > b.number;
    });
    std::string_view survivor;
    bool any = false;
    for (const CompactItem& item : items) {
        if (any && item.key == survivor) {
            // The item's key and number die with its entry; the survivor's stay.
            if (item.inMain) {
                s_.mainQueue_.Remove(*item.numberText);
                s_.private_change = true;
            } else {
                s_.cacheQueue_.Remove(*item.numberText);
                s_.privateCache_change = true;
            }
            continue;
        }
        survivor = item.key;
        any = true;
    }
    items.clear();
}

void UserDataUploader::UploadPrivateData() {
    s_.EnsureLoaded();
    // Entries in the cache queue alone start no upload; they go along once the main queue has
    // something.
    if (s_.mainQueue_.Empty()) return;
    if (!s_.allowUpload_ || !KorvaIO::IsLogined()) {
        // Each queue alone: unpushed changes travel with the next upload,
        // and until then only their newest value per key is worth keeping.
        if (s_.mainQueue_.Size() > 1) Compact(true, false);
        if (s_.cacheQueue_.Size() > 1) Compact(false, true);
        // The compacted queue joins the next commit: until then the store
        // holds the same changes and older ones, which the next compaction
        // after a restart drops again.
        if (s_.private_change || s_.privateCache_change) s_.JoinCommit();
        return;
    }
    // Both queues are compacted together, so a key held by each keeps only its higher number,
    // whichever queue that is in.
    Compact(true, true);
    if (s_.private_change || s_.privateCache_change) s_.JoinCommit();

    // What is left is one entry per key over both queues.
    UpdatePrivateDataV1Request request;
    request.Data.emplace();
    // emplace keeps the first entry for a number, so the main queue wins if both queues use the
    // same one.
    for (const ChangeQueue* queue : {&s_.mainQueue_, &s_.cacheQueue_})
        for (const auto& [number, entry] : queue->Entries()) request.Data->emplace(number, entry.field);
    std::uint64_t epoch = s_.epoch_;
    // The queues may change before the reply, so it is checked against this copy. On an error or a
    // timeout nothing is removed and the entries wait for a later upload.
    auto sent = *request.Data;
    KorvaIO::Instance().SendMessageT(
        request, [this, epoch, sent](const MessageResponse&) { OnUploadSuccess(epoch, sent); },
        [this](const std::optional<KorvaError>&) { s_.SaveCachedData(); }, kUploadTimeout,
        [this] { s_.SaveCachedData(); });
}

void UserDataUploader::OnUploadSuccess(std::uint64_t epoch, const std::map<std::string, DataField>& sent) {
    s_.EnsureLoaded();
    // After a clear (or a new store) the numbers may belong to new changes.
    if (epoch != s_.epoch_) return;
    for (const auto& [number, field] : sent) {
        const DataField* inMain = s_.mainQueue_.Find(number);
        // The number alone isn't enough: an entry whose field has changed since the send is a
        // newer change and must stay.
        if (inMain && *inMain == field) {
            s_.mainQueue_.Remove(number);
        } else if (const DataField* inCache = s_.cacheQueue_.Find(number); inCache && *inCache == field) {
            s_.cacheQueue_.Remove(number);
        }
    }
    s_.private_change = true;
    s_.privateCache_change = true;
    s_.SaveCachedData();
}

void UserDataUploader::UploadEventStream() {
    s_.EnsureLoaded();
    if (s_.eventQueue_.empty() || !s_.allowUpload_ || !KorvaIO::IsLogined()) {
        s_.SaveEventCached();
        return;
    }
    const auto& [number, event] = *s_.eventQueue_.begin();
    EventStreamRequest request;
    request.Event_ID = number;
    request.Event_Name = event.Event_Name;
    request.Data = event.Data;
    std::uint64_t epoch = s_.eventEpoch_;
    KorvaIO::Instance().SendMessageT(
        request,
        [this, epoch, number = number, sent = event](const MessageResponse&) {
            s_.EnsureLoaded();
            if (epoch == s_.eventEpoch_) {
                auto it = s_.eventQueue_.find(number);
                if (it != s_.eventQueue_.end() && it->second == sent) {
                    s_.eventQueue_.erase(it);
                    s_.eventsChanged_ = true;
                }
            }
            s_.SaveEventCached();
            // The next event goes out through the debounce, one frame or more later. A failure or
            // a timeout doesn't continue the chain.
            if (!s_.eventQueue_.empty()) Raise(onStreamEventChange_);
        },
        [this](const std::optional<KorvaError>&) { s_.SaveEventCached(); }, kUploadTimeout,
        [this] { s_.SaveEventCached(); });
}

// ---- one-frame debounce ----------------------------------------------------

std::int64_t UserDataUploader::Frame() const {
    return engine::Application::Current() ? engine::Time::frameCount() : manualFrame_;
}

void UserDataUploader::Raise(Debounce& debounce) {
    // A further raise moves the frame forward and restarts the wait. Before the services are
    // initialised it is only remembered, and Start schedules it.
    debounce.pending = true;
    debounce.frame = Frame();
    if (s_.initialised_) ScheduleTick();
}

void UserDataUploader::ScheduleTick() {
    tickPost_.Post([this] { RunDue(); });
}

void UserDataUploader::Tick() {
    if (!engine::Application::Current()) ++manualFrame_;
    RunDue();
}

void UserDataUploader::RunDue() {
    s_.EnsureLoaded();
    if (!s_.initialised_) return;
    std::int64_t now = Frame();
    // A change raised in frame 100 isn't due in 100 but in 101. The flag drops before the upload,
    // so a raise made during it is kept for a later frame.
    if (onDataChange_.pending && now > onDataChange_.frame) {
        onDataChange_.pending = false;
        UploadPrivateData();
    }
    if (onStreamEventChange_.pending && now > onStreamEventChange_.frame) {
        onStreamEventChange_.pending = false;
        UploadEventStream();
    }
    if (onDataChange_.pending || onStreamEventChange_.pending) ScheduleTick();
}

void UserDataUploader::Start() {
    if (onDataChange_.pending || onStreamEventChange_.pending) ScheduleTick();
}

void UserDataUploader::Reset() {
    onDataChange_ = {};
    onStreamEventChange_ = {};
    tickPost_.Reset();
}
