#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/objects/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenTypes.h"

namespace engine::detail {

class SequenceCore;

// One tween's settings, timeline and callbacks (engine-internal; game code
// uses the Tween and Sequence handles). A subclass reads its start values in
// Init and writes the value for an eased progress in ApplyAt.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
  public:
    virtual ~TweenCore();

    // Settings.
    float delay = 0.0f;
    float duration = 0.0f;  // of one loop (a speed until Init when speedBased)
    Ease ease = Ease::OutQuad;
    float overshoot = 1.70158f;
    float period = 0.0f;
    std::optional<AnimationCurve> curve;
    int loops = 1;  // -1 endless
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool autoKill = true;
    bool speedBased = false;
    bool relative = false;

    // Identity for the Kill/Pause family.
    const void* target = nullptr;
    const void* targetOwner = nullptr;  // the GameObject of a component target
    LifeLink link;
    enum class IdKind { None, Int, Text } idKind = IdKind::None;
    std::int64_t intId = 0;
    std::string textId;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    bool active = true;  // not killed
    bool paused = false;
    bool initialised = false;
    bool startNotified = false;
    bool complete = false;
    SequenceCore* owner = nullptr;  // the sequence holding it, nullptr at top level
    float delayElapsed = 0.0f;
    double position = 0.0;  // played time within all loops, delay excluded
    int completedLoops = 0;

    bool TargetGone() const { return link && !link->alive; }
    float TotalDuration() const;  // -1 when endless
    // Top-level step by dt seconds.
    void Step(float dt);
    // Moves to a timeline position (clamped), running callbacks as it passes loop ends.
    void GotoPosition(double pos);
    void DoInit();
    void Complete();
    // Removes the tween; OnKill runs unless quiet.
    virtual void Kill(bool quiet = false);
    void Restart(bool includeDelay);
    // The eased progress for raw progress t (0..1) in loop `loop`.
    float EasedAt(float t, int loop) const;
    // Applies raw progress t of loop `loop` (yoyo mirroring included).
    void ApplyRaw(float t, int loop);

  protected:
    // Reads start values; sets duration from the speed when speedBased.
    virtual void Init() {}
    // Writes the value for eased progress e (0..1, may overshoot) in loop `loop`.
    virtual void ApplyAt(float e, int loop) = 0;
    // Distance covered by one loop, for speed-based tweens (0: duration kept).
    virtual float Distance() const { return 0.0f; }

  public:
    // Turns a value tween into a from-tween (applied now); false for other kinds.
    virtual bool MakeFrom() { return false; }
    // Drops the callbacks (and what they hold) of a dead tween.
    virtual void ClearCallbacks();

  protected:
    friend class SequenceCore;
    // Calls a callback unless the tween died; false when it is dead afterwards.
    bool Call(const std::function<void()>& fn);
};

}  // namespace engine::detail
