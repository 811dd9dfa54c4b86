/*
 * Advances a clock through a clip and reports when it reaches the end. Enabling can start it, an
 * update hands the frame's time to Tick, and disabling rewinds it. The playing, paused and ended
 * flags decide whether Play resumes or starts over.
 */
#include "engine/render/VideoPlayer.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace engine {

void VideoPlayer::SetClip(VideoClip clip) {
    if (clip.length < 0.0) clip.length = 0.0;
    Stop();
    clip_ = std::move(clip);
}

void VideoPlayer::ClearClip() {
    Stop();
    clip_.reset();
}

void VideoPlayer::Play() {
    if (!clip_) {
        LogWarning(fmt::format("VideoPlayer '{}': Play without a clip", gameObject() ? name() : ""));
        return;
    }
    if (ended_) {
        time_ = 0.0;
        ended_ = false;
    }
    playing_ = true;
    paused_ = false;
}

void VideoPlayer::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    ended_ = false;
    time_ = 0.0;
}

void VideoPlayer::SetTime(double t) {
    time_ = std::clamp(t, 0.0, length());
}

void VideoPlayer::Tick(double dt) {
    if (!playing_ || !clip_) return;
    time_ += std::max(dt, 0.0) * speed_;
    const double len = clip_->length;
    // A very long step on a short loop raises the notice once per loop, up to a bound.
    for (int n = 0; n < 100 && time_ >= len; ++n) {
        // With a length of 2 and a time of 5, two rounds leave 1 and raise two notices. A zero
        // length takes the other branch, since subtracting it would never bring the time below the
        // end.
        if (loop_ && len > 0.0) {
            time_ -= len;
        } else {
            time_ = len;
            playing_ = false;
            ended_ = true;
        }
        // The state is settled first, so a handler can call Play to start over or Stop to leave
        // the loop.
        loopPointReached.Emit(this);
        if (!playing_) break;
    }
}

void VideoPlayer::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Update() {
    Tick(scaled_ ? Time::deltaTime() : Time::unscaledDeltaTime());
}

}  // namespace engine
