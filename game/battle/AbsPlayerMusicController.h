#pragma once

#include <memory>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "game/config/enums/SETTING.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine
class AbsPlayerController;

// The sound part of a hero or novice: its own source for its shots, at 40 %
// of the effects setting weighed by how crowded the squad is, so many
// novices do not drown the heroes. A part made before the profile was
// loaded stays silent.
class AbsPlayerMusicController : public engine::Behaviour {
  public:
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Ref<AbsPlayerController> playerController;
    float volume = 1.0f;
    bool isLoaded = false;

    // Remembers the unit and computes its volume (once, when the unit is assembled).
    virtual void InitFirst(AbsPlayerController* unit);
    // The factor by the squad's sound level and the unit, then the source volume.
    void CalculateVolume();
    void UpdateSoundSetting(SETTING option);
    void PlayOneShot(const std::shared_ptr<const engine::AudioClip>& clip);
    void PlayLoop();
    void StopPlay();

    // The factor of a unit code at a squad sound level (0, 1 or 2).
    static float Factor(int heroCode, bool loudest, int level);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void ApplyVolume();
};
