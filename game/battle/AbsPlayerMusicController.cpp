/*
 * Plays a unit's shot sounds through its own audio source and keeps that source's volume current.
 * The volume is the player's effects setting times a fixed share times a factor for the unit.
 * CalculateVolume renews the factor when the unit is assembled or the hub asks for it, while a
 * settings change only applies the stored factor again. Playing depends on isLoaded, which Awake
 * alone sets.
 */
#include "game/battle/AbsPlayerMusicController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/UnitAudio.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/UserProfile.h"

float AbsPlayerMusicController::Factor(int heroCode, bool loudest, int level) {
    static constexpr float kNovice[] = {1.0f, 0.7f, 0.3f};
    static constexpr float kHero[] = {0.7f, 1.0f, 0.7f};
    // Levels outside the tables are pulled in, so 5 counts as 2. At level 2 a unit with code 4
    // gets 0.3, whatever loudest says; code 20 gets 0.7, or 1.0 when it is among the loudest.
    const int l = std::clamp(level, 0, 2);
    if (heroCode >= 1 && heroCode <= 11) return kNovice[l];
    return loudest ? 1.0f : kHero[l];
}

void AbsPlayerMusicController::Awake() {
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->OnUpdateSetting.AddListener(this, &AbsPlayerMusicController::UpdateSoundSetting);
        hub->OnReloadSoundPlayerShoot.AddListener(this, &AbsPlayerMusicController::CalculateVolume);
    }
    if (!myAudioSource) myAudioSource = GetComponent<engine::AudioSource>();
    const UserProfile* user = UserProfile::Peek();
    if (myAudioSource && user && user->Loaded) {
        // No factor has been computed yet, so the initial one of 1 applies until InitFirst.
        ApplyVolume();
        isLoaded = true;
    }
}

void AbsPlayerMusicController::OnDestroy() {
    if (auto* hub = EventGlobalManager::Peek()) {
        hub->OnUpdateSetting.RemoveListener(this, &AbsPlayerMusicController::UpdateSoundSetting);
        hub->OnReloadSoundPlayerShoot.RemoveListener(this, &AbsPlayerMusicController::CalculateVolume);
    }
}

void AbsPlayerMusicController::InitFirst(AbsPlayerController* unit) {
    playerController = unit;
    CalculateVolume();
}

void AbsPlayerMusicController::ApplyVolume() {
    if (myAudioSource) myAudioSource->SetVolume(UnitAudio::EffectsVolume() * UnitAudio::kShare * volume);
}

void AbsPlayerMusicController::CalculateVolume() {
    const UserProfile* user = UserProfile::Peek();
    if (!myAudioSource || !user || !user->Loaded) return;
    // With no unit the code is 0, which lies outside 1 to 11 and so uses the hero table.
    const int code = playerController ? static_cast<int>(playerController->codeName) : 0;
    const auto& loudest = Context::listHeroMaxVolume;
    const bool isLoudest = playerController && std::find(loudest.begin(), loudest.end(),
                                                         playerController->codeName) != loudest.end();
    volume = Factor(code, isLoudest, Context::GetVolumeSoundShootPlayer());
    ApplyVolume();
}

void AbsPlayerMusicController::UpdateSoundSetting(SETTING option) {
    if (option == SETTING::SFX || option == SETTING::ALL) ApplyVolume();
}

void AbsPlayerMusicController::PlayOneShot(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (isLoaded && myAudioSource) UnitAudio::PlayOneShot(*myAudioSource, clip);
}

void AbsPlayerMusicController::PlayLoop() {
    if (isLoaded && myAudioSource) UnitAudio::PlayLoop(*myAudioSource);
}

void AbsPlayerMusicController::StopPlay() {
    if (isLoaded && myAudioSource) UnitAudio::StopPlay(*myAudioSource);
}
