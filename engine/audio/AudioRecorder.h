#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The headless sound output: plays nothing and records what would play, so
// tests and scripted runs can read it. Keeps the newest kCapacity entries.
class AudioRecorder : public AudioBackend {
  public:
    enum class Kind { Play, Stop, Pause, Resume, Volume, OneShot };
    struct Entry {
        Kind kind;
        std::string source;  // the source object's name
        int sourceId = 0;
        std::string clip;     // the clip's asset name ("" when none)
        float volume = 0.0f;  // what would be heard, 0..1
        bool loop = false;
        int frame = 0;  // Time::frameCount() when it happened
    };
    static constexpr std::size_t kCapacity = 4096;

    void Play(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void Pause(const AudioSource& source) override;
    void Resume(const AudioSource& source) override;
    void SetVolume(const AudioSource& source) override;
    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) override;
    void Forget(const AudioSource& source) override;

    const std::deque<Entry>& Entries() const { return entries_; }
    // The clips started (Play and OneShot), oldest first.
    std::vector<std::string> Played() const;
    void Clear() { entries_.clear(); }

    // The process's recorder (the default backend).
    static AudioRecorder& Shared();

  private:
    void Add(Kind kind, const AudioSource& source, const std::string& clip, float volume);
    std::deque<Entry> entries_;
};

}  // namespace engine
