/*
 * Builds the tweens and acts on groups of them. A builder makes a core in the pool, and Register
 * sets its duration, adds it to the manager and wraps it in a handle; the transform builders go
 * through TransformTween, which deals with a null transform and tags the tween with its target.
 * The group calls such as Kill, Pause and Complete go through ForMatching, which gathers the
 * matching tweens first and acts on them afterwards, since callbacks may change the live list.
 * Tweens inside a sequence are found through that sequence.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <deque>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Log.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {
using detail::TweenCore;
using detail::TweenManager;

// Spherical turn between two rotations (the shortest way).
class QuatTween : public TweenCore {
  public:
    QuatTween(Transform* t, Quaternion end, bool local) : t_(t), end_(end), local_(local) {}

  protected:
    // Runs on the first move, after any delay, so the turn starts from the rotation the transform
    // has then, read in the same space that ApplyAt writes.
    void Init() override { start_ = local_ ? t_->localRotation() : t_->rotation(); }
    void ApplyAt(float e, int) override {
        // Eases such as OutBack go past 1 on the way; the unclamped form lets the turn overshoot
        // with them.
        Quaternion q = Quaternion::SlerpUnclamped(start_, end_, e);
        if (local_)
            t_->SetLocalRotation(q);
        else
            t_->SetRotation(q);
    }
    float Distance() const override { return Quaternion::Angle(start_, end_); }

  private:
    Transform* t_;
    Quaternion start_, end_;
    bool local_;
};

// Adds only its own share each update, so several can turn one transform at once.
class RotateByTween : public TweenCore {
  public:
    RotateByTween(Transform* t, Vector3 delta) : t_(t), delta_(delta) {}

  protected:
    void Init() override { applied_ = 0.0; }
    void ApplyAt(float e, int loop) override {
        // Progress counted in whole deltas: Incremental loop 2 at e 0.25 is 2.25. With the other
        // loop types it falls back at a restart, so going from 0.9 to 0.1 gives a step of -0.8
        // that undoes the turn.
        const double total = (loopType == LoopType::Incremental ? loop : 0) + static_cast<double>(e);
        const float step = static_cast<float>(total - applied_);
        applied_ = total;
        // With a delta of 90 degrees on one axis, going from 0.3 to 0.5 turns by 18 degrees on top
        // of whatever rotation is there now.
        if (step != 0.0f) t_->SetLocalRotation(t_->localRotation() * Quaternion::Euler(delta_ * step));
    }
    // The length of the Euler vector stands for the distance: a delta of (30, 40, 0) counts as 50.
    float Distance() const override { return delta_.magnitude(); }

  private:
    Transform* t_;
    Vector3 delta_;
    double applied_ = 0.0;
};

// Nothing to write: a timer (delayed calls).
class EmptyTween : public TweenCore {
  protected:
    void ApplyAt(float, int) override {}
};

Tween Register(std::shared_ptr<TweenCore> core, float duration) {
    // Negative and NaN durations fail the comparison and become 0, so such a tween ends on its
    // first move.
    core->duration = duration > 0.0f ? duration : 0.0f;
    TweenManager::Get().Add(core);
    return Tween(std::move(core));
}

template <typename V>
Tween MakeValue(std::function<V()> get, std::function<void(V)> set, V end, float duration) {
    return Register(detail::TweenPool::Make<detail::ValueTween<V>>(std::move(get), std::move(set), end),
                    duration);
}

Tween Targeted(Tween t, Transform* target) {
    if (!target) LogWarning("Tween: the transform to tween is null; the tween does nothing");
    t.SetTarget(static_cast<Object*>(target));
    return t;
}

// A null transform gives a harmless tween that only waits.
template <typename F>
Tween TransformTween(Transform* t, float duration, F make) {
    // make is called only for a real transform, so the builders' lambdas can use the pointer
    // unchecked. It also runs before this returns, which is why they may capture their arguments
    // by reference, while the getters and setters inside them live on and must capture by value.
    if (!t) return Targeted(Register(detail::TweenPool::Make<EmptyTween>(), duration), nullptr);
    return Targeted(make(), t);
}

// The matches ForMatching collects, one list per nesting level (a callback
// may kill tweens again), kept so a kill allocates nothing once warm.
struct ListCopies {
    std::deque<std::vector<std::shared_ptr<TweenCore>>> levels;  // stable while it grows
    // How many ForMatching calls are running now, and so the index of the next free list.
    std::size_t depth = 0;
};
ListCopies& Copies() {
    static ListCopies copies;
    return copies;
}

// Calls fn on each live tween that match accepts. Tweens created by the callbacks on the way are
// not in the gathered list and stay untouched.
template <typename F>
void ForMatching(F&& fn, const std::function<bool(const TweenCore&)>& match) {
    // The matches first, held: kills and completions may run callbacks that
    // make or kill tweens, and only the live list's matches are copied.
    ListCopies& copies = Copies();
    if (copies.levels.size() <= copies.depth) copies.levels.emplace_back().reserve(TweenManager::kRoom);
    std::vector<std::shared_ptr<TweenCore>>& found = copies.levels[copies.depth];
    // Gives the list back on every way out, an exception included. The list is cleared before
    // depth drops: releasing the last hold on a tween may run destructors that come back here, and
    // they must not be handed this same list.
    struct Level {
        ListCopies& copies;
        std::vector<std::shared_ptr<TweenCore>>& found;
        ~Level() {
            found.clear();
            --copies.depth;
        }
    } level{copies, found};
    // Raised before match or fn runs, so a kill made inside a callback takes levels[1] and leaves
    // levels[0], which is being walked, alone.
    ++copies.depth;
    for (const auto& t : TweenManager::Get().tweens()) {
        if (!t->active || t->owner) continue;
        // A sequence that matches stands for its members: they are not searched, so it is acted on
        // and counted once.
        if (match(*t)) {
            found.push_back(t);
            continue;
        }
        if (auto* s = dynamic_cast<detail::SequenceCore*>(t.get()))
            for (const auto& item : s->items())
                if (item.tween && item.tween->active && match(*item.tween)) found.push_back(item.tween);
    }
    // An earlier callback may have ended or moved a later match.
    for (const auto& t : found)
        if (t->active && match(*t)) fn(*t);
}

int CountMatching(const std::function<void(TweenCore&)>& fn,
                  const std::function<bool(const TweenCore&)>& match) {
    int n = 0;
    ForMatching(
        [&](TweenCore& t) {
            // Counts the tweens fn is really called on; a match that an earlier callback has
            // killed is left out.
            ++n;
            fn(t);
        },
        match);
    return n;
}

std::function<bool(const TweenCore&)> ByTarget(const void* target) {
    // The null check matters because tweens without a target hold nullptr and would all match.
    // Through targetOwner, passing a GameObject also finds the tweens of its components.
    return [target](const TweenCore& t) { return target && (t.target == target || t.targetOwner == target); };
}

void KillOne(TweenCore& t, bool complete) {
    // Only a top-level tween jumps to its end first. If auto-kill has ended it there, the base
    // Kill returns at once, so onKill runs a single time.
    if (complete && !t.owner) t.Complete();
    t.Kill();
}
}  // namespace

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration) {
    return MakeValue<float>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::ToVector3(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                        float duration) {
    return MakeValue<Vector3>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::ToColor(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                      float duration) {
    return MakeValue<Color>(std::move(getter), std::move(setter), end, duration);
}

namespace {

// Tweens::Float's core: the value and the callback live in the tween, so its
// reader and writer fit the callables' inline room and a float tween
// allocates nothing once warm.
class FloatTween : public detail::ValueTween<float> {
  public:
    // The base is built before value_ and onValue_, so its constructor may store these two lambdas
    // but must not call them. They hold this, so the object has to stay at its address, as it does
    // in its shared block.
    FloatTween(float from, float to, std::function<void(float)> onValue)
        : ValueTween<float>([this] { return value_; }, [this](float v) { Write(v); }, to),
          value_(from),
          onValue_(std::move(onValue)) {}

  private:
    void Write(float v) {
        // Stored before the callback runs, so the reader returns the new value even from inside
        // onValue_.
        value_ = v;
        if (onValue_) onValue_(v);
    }
    float value_;
    std::function<void(float)> onValue_;
};

}  // namespace

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    return Register(detail::TweenPool::Make<FloatTween>(from, to, std::move(onValue)), duration);
}

// Even with zero or negative seconds fn does not run inside this call: the timer ends on a later
// manager step. Killing the tween earlier without completing it means fn is not called.
Tween Tweens::DelayedCall(float seconds, std::function<void()> fn, bool unscaled) {
    Tween t = Register(detail::TweenPool::Make<EmptyTween>(), seconds);
    t.SetEase(Ease::Linear).SetUpdate(unscaled).OnComplete(std::move(fn));
    return t;
}

Tween Tweens::Move(Transform* t, Vector3 end, float duration) {
    return TransformTween(t, duration, [&] {
        return ToVector3([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration);
    });
}

Tween Tweens::MoveX(Transform* t, float end, float duration) {
    return TransformTween(t, duration, [&] {
        return To([t] { return t->position().x; },
                  [t](float v) {
                      // The position is read again on each write and only x is replaced, so a
                      // MoveY or game code can change the other axes during the tween.
                      Vector3 p = t->position();
                      p.x = v;
                      t->SetPosition(p);
                  },
                  end, duration);
    });
}

Tween Tweens::MoveY(Transform* t, float end, float duration) {
    return TransformTween(t, duration, [&] {
        return To([t] { return t->position().y; },
                  [t](float v) {
                      // Keeps the current x and z, which lets this run beside a MoveX on the same
                      // transform.
                      Vector3 p = t->position();
                      p.y = v;
                      t->SetPosition(p);
                  },
                  end, duration);
    });
}

Tween Tweens::LocalMove(Transform* t, Vector3 end, float duration) {
    return TransformTween(t, duration, [&] {
        return ToVector3([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end,
                         duration);
    });
}

Tween Tweens::LocalMoveX(Transform* t, float end, float duration) {
    return TransformTween(t, duration, [&] {
        return To([t] { return t->localPosition().x; },
                  [t](float v) {
                      // As in MoveX, a fresh read keeps whatever y and z are now, here in local
                      // space.
                      Vector3 p = t->localPosition();
                      p.x = v;
                      t->SetLocalPosition(p);
                  },
                  end, duration);
    });
}

Tween Tweens::LocalMoveY(Transform* t, float end, float duration) {
    return TransformTween(t, duration, [&] {
        return To([t] { return t->localPosition().y; },
                  [t](float v) {
                      Vector3 p = t->localPosition();
                      p.y = v;
                      t->SetLocalPosition(p);
                  },
                  end, duration);
    });
}

Tween Tweens::Scale(Transform* t, Vector3 end, float duration) {
    return TransformTween(t, duration, [&] {
        return ToVector3([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end,
                         duration);
    });
}

Tween Tweens::Scale(Transform* t, float end, float duration) {
    // All three axes get the same end, so a scale of (1, 2, 1) tweened to 3 loses its proportions
    // and ends at (3, 3, 3).
    return Scale(t, Vector3(end, end, end), duration);
}

Tween Tweens::Rotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    return TransformTween(t, duration, [&]() -> Tween {
        // A quaternion cannot hold whole turns, so in Fast mode a target of 720 degrees is the
        // same as 0. The other mode tweens the Euler angles as plain numbers: from 90 to 720 it
        // turns by 630 degrees.
        if (mode == RotateMode::Fast)
            return Register(detail::TweenPool::Make<QuatTween>(t, Quaternion::Euler(endEuler), false),
                            duration);
        return ToVector3([t] { return t->eulerAngles(); }, [t](Vector3 v) { t->SetEulerAngles(v); }, endEuler,
                         duration);
    });
}

Tween Tweens::LocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    return TransformTween(t, duration, [&]() -> Tween {
        // Same choice as in Rotate; the last constructor argument makes QuatTween read and write
        // the local rotation.
        if (mode == RotateMode::Fast)
            return Register(detail::TweenPool::Make<QuatTween>(t, Quaternion::Euler(endEuler), true),
                            duration);
        // The literal difference per axis, from the current angles.
        return ToVector3([t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); },
                         endEuler, duration);
    });
}

Tween Tweens::RotateBy(Transform* t, Vector3 deltaEuler, float duration) {
    return TransformTween(t, duration, [&] {
        // The argument is a change and not a target: the end depends on the rotation at the time
        // and on what else turns the transform meanwhile.
        return Register(detail::TweenPool::Make<RotateByTween>(t, deltaEuler), duration);
    });
}

Tween Tweens::Path(Transform* t, std::span<const Vector3> waypoints, float duration, PathOptions options) {
    // Only a warning: the tween is still made and registered, so its duration and callbacks work
    // as usual.
    if (waypoints.empty()) LogWarning("Tweens::Path: no waypoints; the tween only waits");
    return TransformTween(t, duration, [&] {
        return Register(detail::TweenPool::Make<detail::PathTween>(t, waypoints, options), duration);
    });
}

Tween Tweens::Path(Transform* t, std::initializer_list<Vector3> waypoints, float duration,
                   PathOptions options) {
    // The list's array outlives this call, and the PathTween is built before it returns, so the
    // span is valid while the constructor reads it.
    return Path(t, std::span<const Vector3>(waypoints.begin(), waypoints.size()), duration, options);
}

Sequence Tweens::MakeSequence() {
    auto core = detail::TweenPool::Make<detail::SequenceCore>();
    // Add writes the default ease into the core, so the linear ease has to be set after it.
    TweenManager::Get().Add(core);
    core->ease = Ease::Linear;  // the members carry their own eases
    return Sequence(core);
}

int Tweens::Kill(const void* target, bool complete) {
    // With complete set, a top-level match first jumps to its end and runs its completion
    // callbacks, then dies.
    return CountMatching([complete](TweenCore& t) { KillOne(t, complete); }, ByTarget(target));
}

int Tweens::KillById(std::int64_t id, bool complete) {
    return CountMatching(
        [complete](TweenCore& t) { KillOne(t, complete); },
        [id](const TweenCore& t) { return t.idKind == TweenCore::IdKind::Int && t.intId == id; });
}

int Tweens::KillById(std::string_view id, bool complete) {
    return CountMatching(
        [complete](TweenCore& t) { KillOne(t, complete); },
        [id](const TweenCore& t) { return t.idKind == TweenCore::IdKind::Text && t.textId == id; });
}

int Tweens::KillAll(bool complete) {
    // Each top-level tween matches, so ForMatching does not look inside sequences, and a sequence
    // adds one to the result.
    return CountMatching([complete](TweenCore& t) { KillOne(t, complete); },
                         [](const TweenCore& t) { return !t.owner; });
}

int Tweens::Complete(const void* target) {
    return CountMatching(
        [](TweenCore& t) {
            // A sequence member is not completed on its own, since its time is set by the
            // sequence.
            if (!t.owner) t.Complete();
        },
        ByTarget(target));
}

int Tweens::Pause(const void* target) {
    // Only the flag changes: position and elapsed delay stay, so Play carries on from the same
    // point.
    return CountMatching([](TweenCore& t) { t.paused = true; }, ByTarget(target));
}

int Tweens::Play(const void* target) {
    return CountMatching([](TweenCore& t) { t.paused = false; }, ByTarget(target));
}

int Tweens::PauseAll() {
    // Tweens added later start unpaused, as this sets a flag on the present ones and not a global
    // state.
    return CountMatching([](TweenCore& t) { t.paused = true; }, [](const TweenCore& t) { return !t.owner; });
}

int Tweens::PlayAll() {
    return CountMatching([](TweenCore& t) { t.paused = false; }, [](const TweenCore& t) { return !t.owner; });
}

bool Tweens::IsTweening(const void* target) {
    bool found = false;
    // Waiting and paused tweens count as tweening. One that has finished but is kept because
    // auto-kill is off does not.
    ForMatching([&found](TweenCore& t) { found = found || (!t.complete && !t.TargetGone()); },
                ByTarget(target));
    return found;
}

int Tweens::ActiveCount() {
    int n = 0;
    for (const auto& t : TweenManager::Get().tweens())
        n += (t->active && !t->owner && !t->TargetGone()) ? 1 : 0;
    return n;
}

Ease Tweens::defaultEase() {
    return TweenManager::Get().defaultEase;
}

void Tweens::SetDefaultEase(Ease e) {
    // Unset is itself looked up through this default, and Custom needs a curve that belongs to a
    // single tween, so neither can serve as the default; both become OutQuad.
    TweenManager::Get().defaultEase = (e == Ease::Unset || e == Ease::Custom) ? Ease::OutQuad : e;
}

bool Tweens::defaultAutoKill() {
    return TweenManager::Get().defaultAutoKill;
}
void Tweens::SetDefaultAutoKill(bool v) {
    // Read when a tween is added, so existing tweens keep their setting.
    TweenManager::Get().defaultAutoKill = v;
}

void Tweens::Step(float deltaTime, float unscaledDeltaTime) {
    // The same pass TweenRunner makes in its Update; calling it as well moves the tweens a second
    // time in that frame.
    TweenManager::Get().Step(deltaTime, unscaledDeltaTime);
}

}  // namespace engine
