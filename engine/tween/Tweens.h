#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/PathOptions.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;
class Transform;

// Making and controlling tweens. Every tween advances once per frame, early
// in the Update pass (a hidden kept object runs them, made on first use; a
// tween made during a frame first moves in the next one), by the frame's
// scaled time or, with SetUpdate(true), its unscaled time; a time scale of 0
// holds scaled tweens. A tween starts (reads its start value) in its first
// update after its delay. Transform tweens are targeted at and linked to
// their transform: destroying the object stops them quietly; they keep
// running while it is inactive. UI targets (images, texts, canvas groups,
// rect sizes) are in ui::UITween.
class Tweens {
  public:
    // ---- Generic ----
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration);
    static Tween ToVector3(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                           float duration);
    static Tween ToColor(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                         float duration);
    // A value from `from` to `to`, handed to onValue every update (counters, fills).
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
    // Calls fn after seconds (scaled, unless unscaled).
    static Tween DelayedCall(float seconds, std::function<void()> fn, bool unscaled = false);

    // ---- Transform ----
    static Tween Move(Transform* t, Vector3 end, float duration);
    static Tween MoveX(Transform* t, float end, float duration);
    static Tween MoveY(Transform* t, float end, float duration);
    static Tween LocalMove(Transform* t, Vector3 end, float duration);
    static Tween LocalMoveX(Transform* t, float end, float duration);
    static Tween LocalMoveY(Transform* t, float end, float duration);
    static Tween Scale(Transform* t, Vector3 end, float duration);
    static Tween Scale(Transform* t, float end, float duration);
    // World / local rotation to Euler degrees.
    static Tween Rotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* t, Vector3 endEuler, float duration,
                             RotateMode mode = RotateMode::Fast);
    // Turns the local rotation by Euler degrees (any amount; blendable with
    // other rotate-bys: each adds its own share). With loops Incremental it
    // keeps turning: RotateBy(t, {0, 0, -360}, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental).
    static Tween RotateBy(Transform* t, Vector3 deltaEuler, float duration);
    // Through waypoints from the current position. Fewer than one waypoint
    // gives a tween that only waits (warning).
    static Tween Path(Transform* t, std::span<const Vector3> waypoints, float duration,
                      PathOptions options = {});
    static Tween Path(Transform* t, std::initializer_list<Vector3> waypoints, float duration,
                      PathOptions options = {});

    // ---- Sequences ----
    static Sequence MakeSequence();

    // ---- Control (return the number of tweens affected) ----
    // Tweens whose target is `target`, or whose target is a component of the
    // object `target` (killing an object's tweens takes its transform's too).
    static int Kill(const void* target, bool complete = false);
    static int KillById(std::int64_t id, bool complete = false);
    static int KillById(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const void* target);
    static int Pause(const void* target);
    static int Play(const void* target);
    static int PauseAll();
    static int PlayAll();
    static bool IsTweening(const void* target);
    // Live tweens (top level; sequence members not counted separately).
    static int ActiveCount();

    // The ease new tweens get (OutQuad at start-up).
    static Ease defaultEase();
    static void SetDefaultEase(Ease e);
    // Auto-kill of new tweens (true at start-up).
    static bool defaultAutoKill();
    static void SetDefaultAutoKill(bool v);

    // Advances every tween (the frame loop does this; call by hand only
    // without a running Application).
    static void Step(float deltaTime, float unscaledDeltaTime);
};

}  // namespace engine
