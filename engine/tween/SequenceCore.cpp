/*
 * Runs a set of tweens and callbacks from one clock. The placing methods fill the item list and
 * stretch duration; ApplyAt then turns progress into a time, fires the callbacks it passed and
 * lets Goto move each member to its local time. Rewind resets members between loops. Callbacks may
 * change or kill the sequence while it runs, so the loop works by index, on copies, and rechecks
 * active.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine::detail {

bool SequenceCore::Place(const std::shared_ptr<TweenCore>& t, float at) {
    if (!t || !t->active) {
        LogWarning("Sequence: a tween that is gone cannot be added");
        return false;
    }
    if (t.get() == this || t->owner) {
        LogWarning("Sequence: the tween already belongs to a sequence");
        return false;
    }
    // Adopting a holder would close a ring of owners, and walking up or down it would never end.
    for (SequenceCore* s = owner; s; s = s->owner)
        if (s == t.get()) {
            LogWarning("Sequence: a sequence cannot hold one of its own holders");
            return false;
        }
    if (t->startNotified)
        LogWarning("Sequence: the tween added has already started; it restarts in the sequence");
    // Must come before the duration sum below, which needs a finite total.
    if (t->loops < 0) {
        LogWarning("Sequence: a tween with endless loops plays once inside a sequence");
        t->loops = 1;
    }
    t->owner = this;
    t->paused = false;
    at = std::max(at, 0.0f);
    items_.push_back(Item{t, nullptr, at});
    lastPlacedAt = at;
    // A member at 1 with delay 0.5 and total 2 stretches the timeline to at least 3.5.
    duration = std::max(duration, at + t->delay + t->TotalDuration());
    return true;
}

void SequenceCore::PlaceCallback(std::function<void()> fn, float at) {
    at = std::max(at, 0.0f);
    items_.push_back(Item{nullptr, std::move(fn), at});
    lastPlacedAt = at;
    duration = std::max(duration, at);
}

void SequenceCore::AddInterval(float seconds) {
    lastPlacedAt = duration;
    duration += std::max(seconds, 0.0f);
}

// lastPlacedAt shifts too, so a later Join still lines up with the same item.
void SequenceCore::Prepend(float seconds) {
    seconds = std::max(seconds, 0.0f);
    for (Item& i : items_) i.at += seconds;
    duration += seconds;
    lastPlacedAt += seconds;
}

void SequenceCore::ClearCallbacks() {
    TweenCore::ClearCallbacks();
    for (Item& i : items_) {
        i.callback = nullptr;
        if (i.tween) i.tween->ClearCallbacks();
    }
    items_.clear();
}

// Members are killed quietly whatever was passed for the sequence itself.
void SequenceCore::Kill(bool quiet) {
    if (!active) return;
    TweenCore::Kill(quiet);
    for (Item& i : items_)
        if (i.tween) i.tween->Kill(true);
}

// startNotified stays set, so a member's onStart does not fire again on later loops.
void SequenceCore::Rewind() {
    // Back to every member's start, latest first, so the earliest start values win.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        TweenCore* c = it->tween.get();
        if (!c || !c->active || !c->initialised || c->TargetGone()) continue;
        c->ApplyRaw(0.0f, 0);
        c->position = 0.0;
        c->completedLoops = 0;
        c->complete = false;
    }
}

// lt counts from the member's place, before its delay: placed at 1 with delay 0.5, sequence time 2
// gives lt = 1 and pos = 0.5.
bool SequenceCore::Goto(TweenCore& c, float lt) {
    if (!c.active || c.TargetGone()) return true;  // a member whose target went away just stops
    if (lt < c.delay) {
        // Played backward past its start (a yoyo): back to its start values.
        if (c.initialised && c.position > 0.0) c.GotoPosition(0.0);
        return active;
    }
    const double pos = static_cast<double>(lt) - c.delay;
    // A finished member is not applied again, so it stops writing over values that others may now
    // drive.
    if (c.complete && pos >= c.TotalDuration()) return true;
    if (!c.initialised) c.DoInit();
    if (!c.startNotified) {
        c.startNotified = true;
        if (c.onStart) c.onStart();
        if (!active) return false;
    }
    c.GotoPosition(pos);
    return active;
}

void SequenceCore::ApplyAt(float e, int loop) {
    const float time = std::clamp(e, 0.0f, 1.0f) * duration;
    if (loop != lastLoop_) {
        const bool backward = loopType == LoopType::Yoyo && (loop % 2) == 1;
        if (lastLoop_ >= 0 && !backward) Rewind();
        // Both values lie outside the timeline: -1 lets a callback at 0 fire, while duration + 1
        // makes a backward loop count as not forward, so its callbacks stay silent.
        lastTime_ = backward ? static_cast<double>(duration) + 1.0 : -1.0;
        lastLoop_ = loop;
    }
    const bool forward = time >= lastTime_;
    // Members may be added by callbacks; only the ones present now run.
    const std::size_t n = items_.size();
    for (std::size_t i = 0; i < n && i < items_.size(); ++i) {
        if (!items_[i].tween) {
            const float at = items_[i].at;
            // The window excludes lastTime_ and includes time, so a callback at 1.0 fires on the
            // step from 0.9 to 1.1 but not on the next step forward.
            if (forward && at > lastTime_ && at <= time) {
                // The copy keeps the function alive if it adds items and the list reallocates, or
                // clears the list.
                std::function<void()> fn = items_[i].callback;
                if (fn) fn();
                if (!active) return;
            }
            continue;
        }
        std::shared_ptr<TweenCore> c = items_[i].tween;
        if (!Goto(*c, time - items_[i].at)) return;
    }
    lastTime_ = time;
}

}  // namespace engine::detail
