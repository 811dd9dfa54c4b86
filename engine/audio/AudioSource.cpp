/*
 * Tracks a source's play state and tells the current backend about each change. No event marks the
 * end of a clip: playing_ stays set and isPlaying() compares the clock with startedAt_ plus the
 * length, so Stop still reaches the backend after the clip has run out.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/time/Time.h"

namespace engine {

void AudioSource::SetVolume(float v) {
    const float clamped = std::clamp(v, 0.0f, 1.0f);
    if (clamped == volume_) return;
    volume_ = clamped;
    if (playing_) AudioBackend::Current().SetVolume(*this);
}

void AudioSource::Play() {
    if (!clip) return;
    playing_ = true;
    paused_ = false;
    startedAt_ = Time::unscaledTime();
    AudioBackend::Current().Play(*this);
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    paused_ = false;
    AudioBackend::Current().Stop(*this);
}

void AudioSource::Pause() {
    // A clip that has run out, or is already paused, is left alone.
    if (!isPlaying()) return;
    paused_ = true;
    pausedAt_ = Time::unscaledTime();
    AudioBackend::Current().Pause(*this);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    // Moves the start by the time spent paused: started at 10, paused at 11, resumed at 15 gives
    // 14, so a 2 s clip ends at 16.
    startedAt_ += Time::unscaledTime() - pausedAt_;
    AudioBackend::Current().Resume(*this);
}

bool AudioSource::isPlaying() const {
    if (!playing_ || paused_ || !clip) return false;
    if (loop) return true;
    return Time::unscaledTime() < startedAt_ + clip->length;
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& c, float volumeScale) {
    if (!c) return;
    AudioBackend::Current().PlayOneShot(*this, *c, std::clamp(volume_ * volumeScale, 0.0f, 1.0f));
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    AudioBackend::Current().Forget(*this);
}

}  // namespace engine
