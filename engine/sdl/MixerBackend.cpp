/*
 * Plays the engine's audio through SDL_mixer. Playing a source decodes its clip or finds it in the
 * cache, ties the source to a reserved channel and starts the sound there; later calls look that
 * channel up by the source's instance id. The channel stays with the source after a stop and goes
 * back to the free list in Forget. Without SDL_mixer, Open fails and the other methods are empty.
 */
#include "engine/sdl/MixerBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"

#if MS_HAS_SDL_MIXER
#include <SDL.h>
#include <SDL_mixer.h>
#endif

namespace engine::sdl {

#if MS_HAS_SDL_MIXER

namespace {
int MixVolume(float v) {
    // Scales 0..1 to the mixer's 0..128, so 0.5 becomes 64; values outside the range are clamped.
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        if (error) *error = std::string("Mix_OpenAudio: ") + Mix_GetError();
        // Undoes the subsystem start above, so a failed Open leaves no audio reference behind.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kSourceChannels + kOneShotChannels);
    Mix_ReserveChannels(kSourceChannels);  // one-shots (channel -1) never take a source's channel
    std::unique_ptr<MixerBackend> backend(new MixerBackend());
    // Pushed from high to low because ChannelOf takes from the back: channel 0 is handed out
    // first.
    for (int c = kSourceChannels - 1; c >= 0; --c) backend->freeChannels_.push_back(c);
    AudioBackend::SetCurrent(backend.get());
    return backend;
}

MixerBackend::~MixerBackend() {
    // Withdrawn first, so the engine no longer finds this backend while it is taken apart. Sounds
    // are then halted before their chunks are freed, and the chunks go before the device closes.
    AudioBackend::SetCurrent(nullptr);
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerBackend::Chunk(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.name); it != chunks_.end()) return it->second;
    SDL_RWops* rw = SDL_RWFromConstMem(clip.bytes.data(), static_cast<int>(clip.bytes.size()));
    // The 1 makes the mixer close rw itself, whether or not decoding succeeds.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) LogWarning("sound '" + clip.name + "' cannot be decoded: " + Mix_GetError());
    chunks_[clip.name] = chunk;  // a failure is remembered too: warned once
    return chunk;
}

// With take false this is a pure lookup, so stopping or pausing a source that never played does
// not use up a channel.
int MixerBackend::ChannelOf(const AudioSource& source, bool take) {
    if (auto it = channelBySource_.find(source.GetInstanceID()); it != channelBySource_.end())
        return it->second;
    if (!take || freeChannels_.empty()) return -1;
    const int channel = freeChannels_.back();
    freeChannels_.pop_back();
    channelBySource_[source.GetInstanceID()] = channel;
    return channel;
}

void MixerBackend::Play(const AudioSource& source) {
    Mix_Chunk* chunk = source.clip ? Chunk(*source.clip) : nullptr;
    if (!chunk) return;
    int channel = ChannelOf(source, true);
    if (channel >= 0) Mix_HaltChannel(channel);
    // A channel of -1, when the reserved ones have run out, lets the mixer pick a free unreserved
    // one. Loop count -1 repeats without end, 0 plays once.
    channel = Mix_PlayChannel(channel, chunk, source.loop ? -1 : 0);
    if (channel >= 0) Mix_Volume(channel, MixVolume(source.volume()));
}

void MixerBackend::Stop(const AudioSource& source) {
    // The check for c >= 0 matters here and in the methods below: the mixer reads channel -1 as
    // all channels, so an unknown source would silence everything.
    if (int c = ChannelOf(source, false); c >= 0) Mix_HaltChannel(c);
}

void MixerBackend::Pause(const AudioSource& source) {
    if (int c = ChannelOf(source, false); c >= 0) Mix_Pause(c);
}

void MixerBackend::Resume(const AudioSource& source) {
    if (int c = ChannelOf(source, false); c >= 0) Mix_Resume(c);
}

void MixerBackend::SetVolume(const AudioSource& source) {
    if (int c = ChannelOf(source, false); c >= 0) Mix_Volume(c, MixVolume(source.volume()));
}

void MixerBackend::PlayOneShot(const AudioSource&, const AudioClip& clip, float volume) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void MixerBackend::Forget(const AudioSource& source) {
    auto it = channelBySource_.find(source.GetInstanceID());
    if (it == channelBySource_.end()) return;
    Mix_HaltChannel(it->second);
    // Halted before it is returned, so the next source to take the channel does not inherit this
    // sound.
    freeChannels_.push_back(it->second);
    channelBySource_.erase(it);
}

#else

std::unique_ptr<MixerBackend> MixerBackend::Open(std::string* error) {
    // Open is the way to get an instance, so the empty methods below mainly satisfy the linker.
    if (error) *error = "this build has no SDL2_mixer";
    return nullptr;
}
MixerBackend::~MixerBackend() = default;
Mix_Chunk* MixerBackend::Chunk(const AudioClip&) {
    return nullptr;
}
int MixerBackend::ChannelOf(const AudioSource&, bool) {
    return -1;
}
void MixerBackend::Play(const AudioSource&) {}
void MixerBackend::Stop(const AudioSource&) {}
void MixerBackend::Pause(const AudioSource&) {}
void MixerBackend::Resume(const AudioSource&) {}
void MixerBackend::SetVolume(const AudioSource&) {}
void MixerBackend::PlayOneShot(const AudioSource&, const AudioClip&, float) {}
void MixerBackend::Forget(const AudioSource&) {}

#endif

}  // namespace engine::sdl
