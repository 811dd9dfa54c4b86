/*
 * Plays the music and the effects through two sources and applies the volumes of the local
 * settings to them. InitConstant has to run before anything is heard: it registers the instance,
 * picks the sources and starts the mixing routine. Effects go from Shot through the mix buffer to
 * the sound table. Music goes from PlayMusic to CrossFade, which sets the music volume step by
 * step while it runs.
 */
#include "game/ui/AudioAssistant.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/storage/Prefs.h"
#include "game/config/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/LocalSettingData.h"
#include "game/data/UserProfile.h"
#include "game/ui/AudioClipManager.h"
#include "game/ui/MusicController.h"

namespace {

AudioClipManager* SoundTable() {
    ConfigManager* cfg = ConfigManager::Peek();
    if (!cfg) return nullptr;
    // Loaded on first need and kept in the configuration. LoadDefault gives an empty table when
    // the file is missing, so a failed load is not tried again.
    if (!cfg->audioManager) cfg->audioManager = AudioClipManager::LoadDefault();
    return cfg->audioManager.get();
}

float Setting(SETTING option) {
    UserProfile* user = UserProfile::Peek();
    if (!user || !user->LocalSetting) return 1.0f;
    auto it = user->LocalSetting->Data.find(option);
    return it != user->LocalSetting->Data.end() ? std::clamp(it->second, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

engine::GameObject* AudioAssistant::CreateSoundObject() {
    engine::GameObject* go = engine::GameObject::Create("AudioAssistant");
    // InitConstant takes the first source as music and the second as effects, so the order of
    // these two must stay.
    go->AddComponent<engine::AudioSource>()->loop = true;  // music
    go->AddComponent<engine::AudioSource>();               // effects
    go->AddComponent<AudioAssistant>();
    go->AddComponent<MusicController>();
    return go;
}

float AudioAssistant::MusicVolume() {
    return Setting(SETTING::BGM);
}

float AudioAssistant::SfxVolume() {
    return Setting(SETTING::SFX);
}

void AudioAssistant::Shot(TYPE_SOUND type) {
    if (type == TYPE_SOUND::NONE) return;
    // A cue is noted before the player is looked up, so it uses up its turn in the window even
    // when nothing is heard. Shot adds no type twice, so the buffer stays short between two
    // clears.
    if (std::find(mixBuffer.begin(), mixBuffer.end(), type) != mixBuffer.end()) return;
    mixBuffer.push_back(type);
    AudioAssistant* player = instance.get();
    if (!player || !player->sfx) return;
    AudioClipManager* table = SoundTable();
    auto clip = table ? table->GetAudio(type) : nullptr;
    if (clip) player->sfx->PlayOneShot(clip, 1.0f);
}

void AudioAssistant::InitConstant() {
    if (initialised_) return;
    if (instance && instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    initialised_ = true;
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnUpdateSetting.AddListener(this, &AudioAssistant::UpdateSoundSetting);
    std::vector<engine::AudioSource*> sources = GetComponents<engine::AudioSource>();
    if (!sources.empty()) music = sources[0];
    if (sources.size() > 1) sfx = sources[1];
    if (music) music->loop = true;
    if (AudioClipManager* table = SoundTable(); table && tracks.empty()) tracks = table->tracks;

    // The profile may not be there yet, so the effects start from the preference
    // UpdateSoundSetting last stored, or silent without one. The profile's own value replaces it
    // two lines down.
    if (sfx) sfx->SetVolume(engine::Prefs::Plain().GetFloat("SFX", 0.0f));
    if (music) music->SetVolume(MusicVolume());
    if (sfx && UserProfile::Peek() && UserProfile::Peek()->LocalSetting) sfx->SetVolume(SfxVolume());
    StartRoutine(MixRoutine());
}

engine::Routine AudioAssistant::MixRoutine() {
    float counter = 0.0f;
    for (;;) {
        // The counter goes 0.02, 0.04, 0.06, and the pass that finds 0.06 clears the buffer and
        // starts over, so clears fall three frames apart at any frame rate.
        if (counter >= mixBufferClearDelay) {
            mixBuffer.clear();
            counter = 0.0f;
        }
        counter += timeUnScaleDentaTime;  // counts frames, not time
        co_await engine::NextFrame();
    }
}

const engine::AudioClip* AudioAssistant::PlayMusic(const std::string& trackName, float delay,
                                                   float delayStartFadeOut) {
    if (trackName.empty()) return nullptr;
    currentTrack = trackName;
    std::vector<const MusicTrack*> named;
    for (const MusicTrack& t : tracks)
        if (t.name == trackName && t.track) named.push_back(&t);
    if (named.empty()) return nullptr;
    auto clip = named[engine::Random::Index(named.size())]->track;
    // CrossFade uses music without a check of its own, so a missing source has to end here.
    if (!music) return nullptr;
    // Two fades at once would set the volume of the same source against each other.
    if (fade_) StopRoutine(fade_);
    // Read before the move below leaves clip empty.
    const engine::AudioClip* chosen = clip.get();
    fade_ = StartRoutine(CrossFade(std::move(clip), delay, delayStartFadeOut));
    return chosen;
}

engine::Routine AudioAssistant::CrossFade(std::shared_ptr<const engine::AudioClip> clip, float delay,
                                          float delayStartFadeOut) {
    constexpr float kStep = 0.02f;
    // The factor never exceeds 1, so a fade never runs above the player's volume.
    if (music->clip) {
        // Here delay is the starting factor, not a time in seconds. With 2.0 the loop takes about
        // 100 frames: the first 50 or so stay at full volume because the factor is capped at 1,
        // and the rest fall by 0.02 each.
        for (float factor = delay; factor > 0.0f; factor -= kStep) {
            music->SetVolume(std::min(factor, 1.0f) * MusicVolume());
            co_await engine::NextFrame();
        }
    }
    music->Stop();
    music->clip = std::move(clip);
    if (delayStartFadeOut > 0.0f) co_await engine::Wait(delayStartFadeOut);
    float factor = 0.0f;
    music->SetVolume(0.0f);
    if (!music->isPlaying()) music->Play();
    while (factor < delay) {
        music->SetVolume(std::min(factor, 1.0f) * MusicVolume());
        factor += kStep;
        co_await engine::NextFrame();
    }
    // The loop can end short of full volume, near 0.48 of it for a delay of 0.5, so the final
    // value is set outright.
    music->SetVolume(MusicVolume());
    fade_ = {};
}

void AudioAssistant::SetSetting(SETTING option, float v) {
    UserProfile* user = UserProfile::Peek();
    if (user && user->LocalSetting) user->LocalSetting->Data[option] = std::clamp(v, 0.0f, 1.0f);
}

void AudioAssistant::ChangeMusicVolume(float v) {
    SetSetting(SETTING::BGM, v);
    if (music) music->SetVolume(v);
}

void AudioAssistant::ChangeSFXVolume(float v) {
    SetSetting(SETTING::SFX, v);
    if (sfx) sfx->SetVolume(v);
}

void AudioAssistant::FadeInMusic() {
    if (music) music->SetVolume(MusicVolume());
}

void AudioAssistant::FadeOutMusic() {
    if (music) music->SetVolume(0.1f);
}

void AudioAssistant::Pause() {
    if (music) music->Pause();
}

void AudioAssistant::PlayAgain() {
    if (music) music->UnPause();
}

void AudioAssistant::UpdateSoundSetting(SETTING option) {
    if (option != SETTING::BGM && option != SETTING::SFX && option != SETTING::ALL) return;
    const float effects = SfxVolume();
    if (sfx) sfx->SetVolume(effects);
    if (music) music->SetVolume(MusicVolume());
    if (!engine::Prefs::Plain().SetFloat("SFX", effects))
        engine::LogError("Could not store preference value");
}

void AudioAssistant::OnDestroy() {
    // A second copy turned away by InitConstant took neither the instance nor the listener, so it
    // must leave both alone. Clearing the instance lets a later player register.
    if (instance.get() == this) {
        if (auto* hub = EventGlobalManager::Peek())
            hub->OnUpdateSetting.RemoveListener(this, &AudioAssistant::UpdateSoundSetting);
        instance = nullptr;
    }
}
