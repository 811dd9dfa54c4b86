/*
 * Writes each backend call as an entry into a fixed-size ring. The calls that report something go
 * through Add, which takes a slot from Log::Next and fills it with copies of the source's and
 * clip's details; Played then filters the ring for started clips.
 */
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

AudioRecorder::Entry& AudioRecorder::Log::Next() {
    if (slots_.empty()) {
        // Every slot at once, with room for usual names: the hot path never grows.
        slots_.resize(kCapacity);
        for (Entry& e : slots_) {
            e.source.reserve(48);
            e.clip.reserve(48);
        }
    }
    // While the ring fills, start_ stays 0 and slots are handed out in order. Once full, the
    // oldest is overwritten: entry 4097 lands in slot 0 and start_ becomes 1.
    if (count_ < slots_.size()) return slots_[(start_ + count_++) % slots_.size()];
    Entry& oldest = slots_[start_];
    start_ = (start_ + 1) % slots_.size();
    return oldest;
}

void AudioRecorder::Add(Kind kind, const AudioSource& source, const std::string& clip, float volume) {
    // The slot may still hold an old entry, so every field must be set here.
    Entry& e = entries_.Next();
    e.kind = kind;
    if (source.gameObject())
        e.source.assign(source.gameObject()->name());
    else
        e.source.clear();
    e.sourceId = source.GetInstanceID();
    e.clip.assign(clip);
    e.volume = volume;
    e.loop = source.loop;
    e.frame = Time::frameCount();
}

static const std::string& ClipName(const AudioSource& s) {
    static const std::string kNone;
    return s.clip ? s.clip->name : kNone;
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
// Entries hold copies and no pointer to the source, so nothing can dangle.
void AudioRecorder::Forget(const AudioSource&) {}

std::vector<std::string> AudioRecorder::Played() const {
    std::vector<std::string> out;
    for (const Entry& e : entries_)
        if (e.kind == Kind::Play || e.kind == Kind::OneShot) out.push_back(e.clip);
    return out;
}

}  // namespace engine
