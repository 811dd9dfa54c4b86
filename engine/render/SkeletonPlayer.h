#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/render/SkeletonData.h"
#include "engine/render/TrackEntry.h"

namespace engine {

// The playback of a skeletal-animation asset: tracks (0, 1, ...) that each
// play one animation, optionally looping, with more queued behind it. Each
// Update moves every track by dt x timeScale x the entry's timeScale and
// raises, in this order: start (an entry begins), event (its timed events
// passed, once per loop), complete (each time a loop ends, or once at the
// end of a non-looping animation, which then holds its last pose), end (an
// entry is replaced or cleared). An entry queued with AddAnimation starts
// when the one before completes (delay <= 0: that plus delay; delay > 0:
// that many seconds after the previous one started).
class SkeletonPlayer {
  public:
    using Entry = std::shared_ptr<TrackEntry>;

    SkeletonPlayer() = default;
    SkeletonPlayer(const SkeletonPlayer&) = delete;
    SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;

    // Name used in warnings.
    void SetOwnerName(std::string name) { owner_ = std::move(name); }

    const SkeletonDataPtr& data() const { return data_; }
    // New data: tracks cleared (end raised), skin back to "default".
    void SetData(SkeletonDataPtr data);
    // Clears every track and resets the skin, as freshly loaded.
    void Initialize();

    const std::string& skin() const { return skin_; }
    // False (and a warning) for a skin the data does not have.
    bool SetSkin(std::string_view name);

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0.0f ? 0.0f : s; }

    // Plays an animation on a track now, replacing what plays there and
    // what was queued; nullptr (and a warning) for an unknown name or a
    // negative track.
    Entry SetAnimation(int track, std::string_view name, bool loop);
    // Queues an animation after the track's last entry (plays at once, after
    // delay, on an empty track); nullptr (and a warning) when unknown.
    Entry AddAnimation(int track, std::string_view name, bool loop, float delay = 0.0f);
    void ClearTrack(int track);
    void ClearTracks();
    // The entry playing on a track; nullptr when none.
    Entry GetCurrent(int track) const;
    // True when the animation plays on the track (queued entries do not count).
    bool IsPlaying(std::string_view name, int track = 0) const;

    void Update(float dt);

    Signal<TrackEntry&> start;
    Signal<TrackEntry&, const SkeletonData::Event&> event;
    Signal<TrackEntry&> complete;
    Signal<TrackEntry&> end;

  private:
    struct Track {
        Entry current;
        std::deque<Entry> queue;
    };
    const SkeletonData::Animation* Find(std::string_view name, int track, const char* op) const;
    Track& At(int track);
    void EndEntry(Entry& e);
    void Advance(Track& t, float dt);
    double StartPoint(const TrackEntry& previous, const TrackEntry& next) const;

    SkeletonDataPtr data_;
    std::string skin_ = "default";
    std::string owner_;
    float timeScale_ = 1.0f;
    std::deque<Track> tracks_;  // deque: growing keeps references held across notices valid
};

}  // namespace engine
