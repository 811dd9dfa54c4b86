/*
 * Gives an enemy its own audio source and keeps the volume in step with the effects setting. Awake
 * subscribes to setting changes and applies the current volume, OnDestroy unsubscribes, and the
 * play calls hand the source to UnitAudio or do nothing without one.
 */
#include "game/battle/AbsEnemyMusicController.h"

#include "engine/audio/AudioSource.h"
#include "game/battle/IObject.h"
#include "game/battle/UnitAudio.h"
#include "game/core/EventGlobalManager.h"

void AbsEnemyMusicController::Awake() {
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnUpdateSetting.AddListener(this, &AbsEnemyMusicController::UpdateSoundSetting);
    // A source assigned beforehand is kept. The lookup has to precede ApplyVolume, which skips a
    // missing source.
    if (!myAudioSource) myAudioSource = GetComponent<engine::AudioSource>();
    ApplyVolume();
}

void AbsEnemyMusicController::OnDestroy() {
    if (auto* hub = EventGlobalManager::Peek())
        hub->OnUpdateSetting.RemoveListener(this, &AbsEnemyMusicController::UpdateSoundSetting);
}

void AbsEnemyMusicController::InitFirst(IObject* unit) {
    enemyController = unit;
}

void AbsEnemyMusicController::ApplyVolume() {
    if (myAudioSource) myAudioSource->SetVolume(UnitAudio::EffectsVolume() * UnitAudio::kShare);
}

void AbsEnemyMusicController::UpdateSoundSetting(SETTING option) {
    // ALL is accepted too, since such a change may include the effects level.
    if (option == SETTING::SFX || option == SETTING::ALL) ApplyVolume();
}

void AbsEnemyMusicController::PlayOneShot(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (myAudioSource) UnitAudio::PlayOneShot(*myAudioSource, clip);
}

void AbsEnemyMusicController::PlayLoop() {
    if (myAudioSource) UnitAudio::PlayLoop(*myAudioSource);
}

void AbsEnemyMusicController::StopPlay() {
    if (myAudioSource) UnitAudio::StopPlay(*myAudioSource);
}
