#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine::sdl {

// The window's sound output on SDL2_mixer: every audio source that plays
// gets a channel of its own among the reserved ones (so stopping, pausing or
// changing the volume of a source touches only its sound), and one-shots mix
// on the free channels above them. Clips are decoded once per asset name.
class MixerBackend : public AudioBackend {
  public:
    ~MixerBackend() override;

    // Opens the audio device and installs the backend as current; nullptr
    // and *error when there is no device (or no SDL2_mixer in this build).
    static std::unique_ptr<MixerBackend> Open(std::string* error = nullptr);

    void Play(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void Pause(const AudioSource& source) override;
    void Resume(const AudioSource& source) override;
    void SetVolume(const AudioSource& source) override;
    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) override;
    void Forget(const AudioSource& source) override;

    static constexpr int kSourceChannels = 48;  // reserved, one per playing source
    static constexpr int kOneShotChannels = 32;

  private:
    MixerBackend() = default;
    Mix_Chunk* Chunk(const AudioClip& clip);
    // The source's channel, taking a free reserved one when asked; -1 when none.
    int ChannelOf(const AudioSource& source, bool take);

    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, int> channelBySource_;  // source instance id -> channel
    std::vector<int> freeChannels_;
};

}  // namespace engine::sdl
