#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/render/AnimationState.h"

namespace engine {

// The legacy clip player: named clips, one playing at a time, each state
// exposing its name and current time. A clip that does not loop holds its
// end time for the frame that reaches it, then stops (its state is disabled
// and its time goes back to 0: the next frame reads "not playing"). Enabling it plays the default clip
// when playAutomatically. Time is scaled game time.
class Animation : public Behaviour {
  public:
    Animation() = default;

    // Adds a clip under name (the clip's own name when empty); a clip of the same name is replaced.
    void AddClip(AnimationClipPtr clip, std::string name = "");
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // The default clip (added too when new).
    const AnimationClipPtr& clip() const { return defaultClip_; }
    void SetClip(AnimationClipPtr clip);
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool v) { playAutomatically_ = v; }

    // Plays the default clip / the named one from its start, stopping the
    // others; false (and a warning) when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // Every state, in the order the clips were added.
    const std::vector<AnimationState>& states() const { return states_; }
    AnimationState* GetState(std::string_view name);

    // Advances the playing states by dt now (what each frame does).
    void Tick(float dt);

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    std::vector<AnimationState> states_;
    AnimationClipPtr defaultClip_;
    bool playAutomatically_ = true;
};

}  // namespace engine
