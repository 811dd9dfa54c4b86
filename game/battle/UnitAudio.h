#pragma once

#include <memory>

#include "engine/objects/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The shot-sound playback both unit sound parts share: one source per
// unit, restarted by each one-shot, looped for beams.
struct UnitAudio {
    UnitAudio() = delete;
    // Unit sources play at this share of the effects setting.
    static constexpr float kShare = 0.4f;
    // The effects setting (SETTING SFX, 0..1; 1 without a profile).
    static float EffectsVolume();
    // Makes clip the source's clip, stops what plays and plays it once.
    static void PlayOneShot(engine::AudioSource& source,
                            const std::shared_ptr<const engine::AudioClip>& clip);
    // Loops the source's clip unless it already plays.
    static void PlayLoop(engine::AudioSource& source);
    static void StopPlay(engine::AudioSource& source);
};
