#pragma once

#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "game/config/enums/SETTING.h"
#include "game/ui/MusicTrack.h"
#include "game/ui/TYPE_SOUND.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine
class AudioClipManager;

// The one sound player: a music source and an effects source on the sound
// object of the splash scene, volumes from the local settings, named music
// tracks with a cross-fade, and fire-and-forget effects (Shot) that a
// three-frame mixing window keeps from stacking: the same cue is heard at
// most once per window, different cues mix freely.
class AudioAssistant : public engine::Behaviour {
  public:
    static inline engine::Ref<AudioAssistant> instance;
    // The cues played in the current mixing window.
    static inline std::vector<TYPE_SOUND> mixBuffer = [] {
        std::vector<TYPE_SOUND> v;
        v.reserve(32);
        return v;
    }();
    static constexpr float mixBufferClearDelay = 0.05f;
    static constexpr float timeUnScaleDentaTime = 0.02f;

    engine::Ref<engine::AudioSource> music;
    engine::Ref<engine::AudioSource> sfx;
    std::vector<MusicTrack> tracks;
    std::string currentTrack;

    // Builds the sound object (two sources, this player and the music
    // controller) as the splash scene holds it; nothing plays before
    // InitConstant.
    static engine::GameObject* CreateSoundObject();

    // Plays an effect once (the mixing rule); NONE is ignored.
    static void Shot(TYPE_SOUND type);
    // Start-up at login: registers the player (a second copy destroys its
    // object), takes the sources, loads the sound table when the
    // configuration has none, applies the volumes, starts the mixing window.
    void InitConstant();
    // Cross-fades to a track of that name (one drawn at random among
    // equal names): each fade moves by 0.02 per frame from `delay`, with
    // delayStartFadeOut seconds between them. An unknown or empty name
    // changes nothing. Returns the clip that will play (nullptr when none).
    const engine::AudioClip* PlayMusic(const std::string& trackName, float delay, float delayStartFadeOut);
    void ChangeMusicVolume(float v);
    void ChangeSFXVolume(float v);
    void FadeInMusic();
    void FadeOutMusic();
    void Pause();
    void PlayAgain();
    // OnUpdateSetting: BGM, SFX and ALL apply both volumes and mirror the
    // effects volume under the plain preference "SFX".
    void UpdateSoundSetting(SETTING option);

    // The volumes of the local settings (1 while the profile has none).
    static float MusicVolume();
    static float SfxVolume();

  protected:
    void OnDestroy() override;

  private:
    engine::Routine MixRoutine();
    engine::Routine CrossFade(std::shared_ptr<const engine::AudioClip> clip, float delay,
                              float delayStartFadeOut);
    void SetSetting(SETTING option, float v);

    engine::RoutineHandle fade_;
    bool initialised_ = false;
};
