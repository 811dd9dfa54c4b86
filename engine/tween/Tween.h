#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Object;

namespace detail {
class TweenCore;
}

// The settings and controls shared by tweens and sequences, chained:
//   Tweens::LocalMoveY(t, 0, 0.5f).SetDelay(0.1f).SetEase(Ease::OutBack).OnComplete(done);
// A handle is a cheap shared reference; every call on a handle whose tween
// is gone (killed, completed with auto-kill) does nothing. Settings are read
// when the tween starts, so set them right after creation. Main thread.
template <typename Self>
class TweenOptions {
  public:
    // Seconds before the first loop starts (not repeated per loop).
    Self& SetDelay(float seconds);
    Self& SetEase(Ease e);
    // Back's overshoot / Elastic's amplitude, and Elastic's period.
    Self& SetEase(Ease e, float overshoot, float period = 0.0f);
    Self& SetEase(AnimationCurve curve);
    // loops: total plays, -1 for endless; 0 and 1 both play once.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs on unscaled time (a time scale of 0 does not stop it).
    Self& SetUpdate(bool unscaledTime);
    // false: stays alive after completing (Restart, Complete work again).
    Self& SetAutoKill(bool autoKill);
    // The duration given at creation is a speed (units per second); the
    // duration follows from the distance when the tween starts.
    Self& SetSpeedBased(bool speedBased = true);
    // Tags the tween for Tweens::Kill(target) and links it to the object's
    // life: once the object (or the component's object) is destroyed the
    // tween stops quietly, no callbacks.
    Self& SetTarget(Object* target);
    // Tags the tween with any key for Tweens::Kill(key) (no life link).
    Self& SetTarget(const void* key);
    // Stops quietly once obj is destroyed (the target is unchanged).
    Self& SetLink(Object* obj);
    Self& SetId(std::int64_t id);
    Self& SetId(std::string id);

    // Once, when the first loop begins (after the delay).
    Self& OnStart(std::function<void()> fn);
    // After every update that moved it.
    Self& OnUpdate(std::function<void()> fn);
    // At the end of each loop.
    Self& OnStepComplete(std::function<void()> fn);
    // When the last loop ends (or Complete is called).
    Self& OnComplete(std::function<void()> fn);
    // When the tween is removed (killed, or done with auto-kill).
    Self& OnKill(std::function<void()> fn);

    Self& Pause();
    Self& Play();
    // Back to the start of the delay; plays again (also after completion without auto-kill).
    Self& Restart(bool includeDelay = true);
    // Reads the start values now instead of when the tween starts.
    Self& ForceInit();
    // Jumps to the end (endless loops: the end of the current loop), runs
    // OnComplete and, with auto-kill, removes the tween.
    void Complete();
    // Removes the tween; with complete, jumps to the end first (OnComplete runs).
    void Kill(bool complete = false);

    // Not killed.
    bool IsActive() const;
    // Active, not paused, not complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    // Length of one loop (includeLoops: of all loops; -1 when endless), without the delay.
    float Duration(bool includeLoops = true) const;
    // Time played, without the delay.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;

    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }
    explicit operator bool() const { return IsActive(); }

  protected:
    TweenOptions() = default;
    explicit TweenOptions(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    Self& self() { return static_cast<Self&>(*this); }
    std::shared_ptr<detail::TweenCore> core_;
};

// A handle to one tween (made by Tweens::...). Default-constructed: none.
class Tween : public TweenOptions<Tween> {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenOptions(std::move(core)) {}

    // The end value given is added to the start value.
    Tween& SetRelative(bool relative = true);
    // Runs from the given value to the current one instead (jumps there now).
    Tween& From();
};

}  // namespace engine
