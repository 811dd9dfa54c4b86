#include "engine/audio/AudioRecorder.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

AudioRecorder& AudioRecorder::Shared() {
    static AudioRecorder recorder;
    return recorder;
}

void AudioRecorder::Add(Kind kind, const AudioSource& source, const std::string& clip, float volume) {
    if (entries_.size() >= kCapacity) entries_.pop_front();
    Entry e{kind,
            source.gameObject() ? source.gameObject()->name() : std::string(),
            source.GetInstanceID(),
            clip,
            volume,
            source.loop,
            Time::frameCount()};
    entries_.push_back(std::move(e));
}

static std::string ClipName(const AudioSource& s) {
    return s.clip ? s.clip->name : std::string();
}

void AudioRecorder::Play(const AudioSource& s) {
    Add(Kind::Play, s, ClipName(s), s.volume());
}
void AudioRecorder::Stop(const AudioSource& s) {
    Add(Kind::Stop, s, ClipName(s), s.volume());
}
void AudioRecorder::Pause(const AudioSource& s) {
    Add(Kind::Pause, s, ClipName(s), s.volume());
}
void AudioRecorder::Resume(const AudioSource& s) {
    Add(Kind::Resume, s, ClipName(s), s.volume());
}
void AudioRecorder::SetVolume(const AudioSource& s) {
    Add(Kind::Volume, s, ClipName(s), s.volume());
}
void AudioRecorder::PlayOneShot(const AudioSource& s, const AudioClip& clip, float volume) {
    Add(Kind::OneShot, s, clip.name, volume);
}
void AudioRecorder::Forget(const AudioSource&) {}

std::vector<std::string> AudioRecorder::Played() const {
    std::vector<std::string> out;
    for (const Entry& e : entries_)
        if (e.kind == Kind::Play || e.kind == Kind::OneShot) out.push_back(e.clip);
    return out;
}

}  // namespace engine
