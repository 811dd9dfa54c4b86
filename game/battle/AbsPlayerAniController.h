#pragma once

#include <string>
#include <string_view>

#include "engine/objects/Behaviour.h"

namespace engine {
class Animator;
}
class AbsPlayerController;

// Plays a player unit's animations on the view's animator.
class AbsPlayerAniController : public engine::Behaviour {
  public:
    int idPlayer = 0;
    engine::Animator* aniPlayer = nullptr;
    AbsPlayerController* playerController = nullptr;
    // The looping animation now playing.
    std::string stringCurrentAni;

    // Keeps id, unit and animator; switches the animator's warnings off.
    virtual void InitFisrt(int idPlayer, AbsPlayerController* unit, engine::Animator* animator);
    virtual void Init() {}
    // Nothing without an animator or when name is already the looping one;
    // else plays it (from its start on layer 0 when isOverride) and records
    // it as current when it loops, else clears the record.
    virtual void PlayAnim(std::string_view name, bool isLoop, bool isOverride);
    virtual void SetTriggerAnim(std::string_view name);
    virtual void SetBoolAnim(std::string_view name, bool value);
};
