#pragma once

#include <memory>

#include "engine/objects/Behaviour.h"

namespace engine {

class AudioClip;

// A sound player on an object: one clip that plays, loops, pauses and
// stops, plus one-shots over it. Whether the clip still plays follows the
// engine's unscaled clock (a clip of 2 s started at t plays until t + 2), so
// headless runs agree with what a window would hear. Disabling or
// destroying the source stops it.
class AudioSource : public Behaviour {
  public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;

    float volume() const { return volume_; }
    // Clamped to 0..1; applied at once to what plays.
    void SetVolume(float v);

    void Play();
    void Stop();
    void Pause();
    // Resumes after Pause (UnPause).
    void UnPause();
    bool isPlaying() const;
    // Plays c once at volume() x scale (clamped to 0..1) over what plays.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& c, float volumeScale = 1.0f);

  protected:
    void OnDisable() override;
    void OnDestroy() override;

  private:
    float volume_ = 1.0f;
    bool playing_ = false;
    bool paused_ = false;
    double startedAt_ = 0.0;  // unscaled time the clip (re)started, shifted by pauses
    double pausedAt_ = 0.0;
};

}  // namespace engine
