/*
 * Plays clips on numbered tracks and tells listeners what happened. SetAnimation and AddAnimation
 * only place entries; Update passes the time to Advance, which starts the current entry, raises
 * its events and completions, then moves on to the queue. Listeners run in the middle of this and
 * may change the tracks, so Advance checks after its own notices that its entry is still current
 * and stops if not.
 */
#include "engine/render/SkeletonPlayer.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/render/ClipEvents.h"

namespace engine {

void SkeletonPlayer::SetData(SkeletonDataPtr data) {
    // Cleared while the old data is still held: entries point at its clips, and end listeners may
    // read them.
    ClearTracks();
    data_ = std::move(data);
    skin_ = "default";
}

void SkeletonPlayer::Initialize() {
    ClearTracks();
    skin_ = "default";
}

bool SkeletonPlayer::SetSkin(std::string_view name) {
    if (!data_ || !data_->HasSkin(name)) {
        LogWarning(fmt::format("skeleton '{}': no skin '{}'", owner_, name));
        return false;
    }
    skin_ = std::string(name);
    return true;
}

const SkeletonData::Animation* SkeletonPlayer::Find(std::string_view name, int track, const char* op) const {
    if (track < 0) {
        LogWarning(fmt::format("skeleton '{}': {} on track {}", owner_, op, track));
        return nullptr;
    }
    const SkeletonData::Animation* a = data_ ? data_->FindAnimation(name) : nullptr;
    if (!a)
        LogWarning(fmt::format("skeleton '{}': {}: no animation '{}' in '{}'", owner_, op, name,
                               data_ ? data_->name() : "(no data)"));
    return a;
}

SkeletonPlayer::Track& SkeletonPlayer::At(int track) {
    // Tracks skipped over are created empty: using track 3 first makes 0 to 2 as well.
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(static_cast<std::size_t>(track) + 1);
    return tracks_[static_cast<std::size_t>(track)];
}

void SkeletonPlayer::EndEntry(Entry& e) {
    if (!e) return;
    // The slot is emptied before the notice, so a listener asking for the current entry does not
    // get the one that ended. The local pointer keeps that entry alive meanwhile. An entry that
    // never started ends silently.
    Entry gone = std::move(e);
    e.reset();
    if (gone->started_) end.Emit(*gone);
}

SkeletonPlayer::Entry SkeletonPlayer::SetAnimation(int track, std::string_view name, bool loop) {
    const SkeletonData::Animation* a = Find(name, track, "SetAnimation");
    if (!a) return nullptr;
    Track& t = At(track);
    t.queue.clear();
    EndEntry(t.current);
    Entry e(new TrackEntry(a, track, loop));
    // The start notice comes from the next Update, not from here.
    At(track).current = e;
    return e;
}

SkeletonPlayer::Entry SkeletonPlayer::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const SkeletonData::Animation* a = Find(name, track, "AddAnimation");
    if (!a) return nullptr;
    Track& t = At(track);
    Entry e(new TrackEntry(a, track, loop));
    e->delay_ = delay;
    if (!t.current) {
        // With nothing before it there is no end to count back from, so a negative delay becomes
        // 0.
        e->delay_ = delay > 0.0f ? delay : 0.0f;
        t.current = e;
        return e;
    }
    const TrackEntry& previous = t.queue.empty() ? *t.current : *t.queue.back();
    // Fixed now, from where the previous entry stands at this moment; later changes to that entry
    // do not move it.
    e->startAt_ = StartPoint(previous, *e);
    t.queue.push_back(e);
    return e;
}

double SkeletonPlayer::StartPoint(const TrackEntry& previous, const TrackEntry& next) const {
    // The result is on the previous entry's own track time, so that entry's timeScale stretches
    // the wait too.
    if (next.delay_ > 0.0f) return next.delay_;
    const double dur = previous.duration();
    // The previous entry's next completion: the end of its current loop.
    double done = dur;
    // A looping 2 s clip at track time 5 gives 2 * (floor(2.5) + 1) = 6; a delay of -0.5 makes
    // that 5.5.
    if (previous.loop_ && dur > 0.0) done = dur * (std::floor(previous.trackTime_ / dur) + 1.0);
    return std::max(done + next.delay_, 0.0);
}

void SkeletonPlayer::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
    tracks_[static_cast<std::size_t>(track)].queue.clear();
    EndEntry(tracks_[static_cast<std::size_t>(track)].current);
}

void SkeletonPlayer::ClearTracks() {
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

SkeletonPlayer::Entry SkeletonPlayer::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[static_cast<std::size_t>(track)].current;
}

bool SkeletonPlayer::IsPlaying(std::string_view name, int track) const {
    Entry e = GetCurrent(track);
    // An entry still waiting out its delay does not count as playing.
    return e && e->started_ && e->animationName() == name;
}

void SkeletonPlayer::Update(float dt) {
    // The size is read again each round, so a track added by a listener is advanced in the same
    // pass.
    for (std::size_t i = 0; i < tracks_.size(); ++i) Advance(tracks_[i], dt);
}

void SkeletonPlayer::Advance(Track& t, float dt) {
    // A shared copy keeps the entry alive if a listener replaces it, and serves as the mark to
    // compare against after each notice.
    Entry cur = t.current;
    if (!cur) return;
    double d = static_cast<double>(std::max(dt, 0.0f)) * timeScale_ * cur->timeScale_;
    bool includeStart = false;
    if (!cur->started_) {
        if (cur->delay_ > 0.0f) {
            cur->delay_ -= static_cast<float>(d);
            if (cur->delay_ > 0.0f) return;
            // Time beyond the delay goes into the clip: a delay of 0.3 with a step of 0.5 leaves
            // 0.2 to play.
            d = -cur->delay_;
            cur->delay_ = 0.0f;
        }
        cur->started_ = true;
        // Lets events at exactly time 0 count as passed on this first step.
        includeStart = true;
        start.Emit(*cur);
        if (t.current != cur) return;
    }
    const double from = cur->trackTime_;
    const double to = from + d;
    cur->trackTime_ = to;
    const double dur = cur->duration();

    std::vector<PassedEvent<SkeletonData::Event>> passed;
    CollectPassedEvents(cur->animation_->events, cur->animation_->duration, cur->loop_, from, to,
                        includeStart, passed);
    for (const auto& p : passed) {
        // Copied so that it outlives the skeleton data, which a listener may replace.
        SkeletonData::Event e = *p.event;
        event.Emit(*cur, e);
        if (t.current != cur) return;
    }

    int completions = 0;
    if (cur->loop_ && dur > 0.0) {
        // Counts the loop ends crossed: a 2 s clip going from 1.5 to 4.5 gives 2 - 0 = 2. A
        // non-looping clip completes on the one step that reaches its end, and a zero-length one
        // on its starting step.
        completions = static_cast<int>(std::floor(to / dur) - std::floor(from / dur));
        // Bounds the notices one huge step can raise.
        if (completions > 100) completions = 100;
    } else if ((from < dur && to >= dur) || (dur <= 0.0 && includeStart)) {
        completions = 1;
    }
    for (int n = 0; n < completions; ++n) {
        ++cur->completions_;
        complete.Emit(*cur);
        if (t.current != cur) return;
    }

    if (!t.queue.empty() && cur->trackTime_ >= t.queue.front()->startAt_) {
        Entry next = t.queue.front();
        t.queue.pop_front();
        EndEntry(t.current);
        t.current = next;
        // The step is zero, so overshoot is not carried over: reaching 2.1 with startAt_ at 2.0
        // drops the 0.1.
        Advance(t, 0.0f);  // starts it now: start notice and its events at 0
    }
}

float TrackEntry::animationTime() const {
    const double dur = animation_->duration;
    if (dur <= 0.0) return 0.0f;
    // At track time 5 a 2 s clip shows 1 when looping and 2, its last pose, when not.
    if (loop_) return static_cast<float>(std::fmod(trackTime_, dur));
    return static_cast<float>(std::min(trackTime_, dur));
}

}  // namespace engine
