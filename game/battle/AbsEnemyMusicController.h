#pragma once

#include <memory>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "game/config/enums/SETTING.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine
class IObject;

// The sound part of an enemy: its own source at 40 % of the effects setting.
class AbsEnemyMusicController : public engine::Behaviour {
  public:
    engine::Ref<engine::AudioSource> myAudioSource;
    // The owning enemy unit.
    engine::Ref<IObject> enemyController;

    virtual void InitFirst(IObject* unit);
    void UpdateSoundSetting(SETTING option);
    void PlayOneShot(const std::shared_ptr<const engine::AudioClip>& clip);
    void PlayLoop();
    void StopPlay();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void ApplyVolume();
};
