/*
 * Plays unit shot sounds on the source the caller passes in, and reads the effects volume from the
 * profile.
 */
#include "game/battle/UnitAudio.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "game/data/LocalSettingData.h"
#include "game/data/UserProfile.h"

float UnitAudio::EffectsVolume() {
    const UserProfile* user = UserProfile::Peek();
    if (!user || !user->LocalSetting) return 1.0f;
    auto it = user->LocalSetting->Data.find(SETTING::SFX);
    // A stored 1.4 reads as 1; a missing entry means full volume.
    return it != user->LocalSetting->Data.end() ? std::clamp(it->second, 0.0f, 1.0f) : 1.0f;
}

void UnitAudio::PlayOneShot(engine::AudioSource& source,
                            const std::shared_ptr<const engine::AudioClip>& clip) {
    source.clip = clip;
    // Reset because PlayLoop may have left the same source looping.
    source.loop = false;
    if (source.isPlaying()) source.Stop();
    source.Play();
}

void UnitAudio::PlayLoop(engine::AudioSource& source) {
    source.loop = true;
    // Repeated calls during a beam do not restart the sound.
    if (!source.isPlaying()) source.Play();
}

void UnitAudio::StopPlay(engine::AudioSource& source) {
    if (source.isPlaying()) source.Stop();
}
