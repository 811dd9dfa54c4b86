/*
 * Plays one tween along its timeline. Step uses up the delay, has the subclass read its start
 * values on the first move, fires onStart and passes the new absolute time to GotoPosition. That
 * turns the time into a loop index and a raw progress, writes the value through ApplyRaw and then
 * reports loop ends and completion. A callback may kill the tween, so after each one made through
 * Call the method stops if the answer is false.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Easing.h"
#include "engine/tween/TweenManager.h"

namespace engine::detail {

namespace {
// Frame times are sums of floats: 10 frames of 0.1 s should end a 1 s tween.
constexpr double kSlack = 1e-6;
}  // namespace

TweenCore::~TweenCore() = default;

float TweenCore::TotalDuration() const {
    // Zero loops count as one: 3 loops of 0.5 s give 1.5, 0 loops give 0.5.
    return loops < 0 ? -1.0f : duration * static_cast<float>(std::max(loops, 1));
}

bool TweenCore::Call(const std::function<void()>& fn) {
    if (fn) fn();
    return active && !TargetGone();
}

void TweenCore::ClearCallbacks() {
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

void TweenCore::DoInit() {
    if (initialised) return;
    initialised = true;
    Init();
    if (speedBased) {
        const float speed = duration;
        // Distance may depend on the start values, so it comes after Init. A distance of 10 at
        // speed 5 lasts 2 s; speed 0 gives duration 0, which GotoPosition treats as finished at
        // once.
        const float distance = Distance();
        duration = speed > 0.0f ? distance / speed : 0.0f;
    }
}

float TweenCore::EasedAt(float t, int) const {
    if (curve) return curve->Evaluate(t);
    // Unset is resolved on each call, so a new default ease also reaches tweens already running
    // with it.
    Ease e = ease == Ease::Unset ? TweenManager::Get().defaultEase : ease;
    return Easing::Evaluate(e, t, overshoot, period);
}

void TweenCore::ApplyRaw(float t, int loop) {
    const bool backward = loopType == LoopType::Yoyo && (loop % 2) == 1;
    // Time is mirrored before easing, so the way back retraces the same curve: t 0.25 in loop 1 is
    // eased at 0.75.
    ApplyAt(EasedAt(backward ? 1.0f - t : t, loop), loop);
}

void TweenCore::Step(float dt) {
    if (!active || paused || owner) return;
    if (TargetGone()) {
        Kill(true);
        return;
    }
    if (complete) return;
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed + kSlack < delay) return;
        // The part of the step beyond the delay is played: delay 0.5, 0.4 elapsed and dt 0.2 move
        // the tween by 0.1.
        dt = std::max(delayElapsed - delay, 0.0f);
        delayElapsed = delay;
    }
    if (!initialised) DoInit();
    if (!startNotified) {
        startNotified = true;
        if (!Call(onStart)) return;
    }
    GotoPosition(position + dt);
}

void TweenCore::GotoPosition(double pos) {
    const int nLoops = loops < 0 ? -1 : std::max(loops, 1);
    int loop = 0;
    float t = 1.0f;
    bool finished = false;
    int newCompleted = 0;
    if (duration <= 0.0f) {
        // Nothing to play: straight to the end (an endless one counts one loop).
        loop = nLoops < 0 ? 0 : nLoops - 1;
        finished = true;
        newCompleted = nLoops < 0 ? 1 : nLoops;
        position = 0.0;
    } else {
        pos = std::max(pos, 0.0);
        if (nLoops > 0) pos = std::min(pos, static_cast<double>(duration) * nLoops);
        position = pos;
        finished = nLoops > 0 && pos + kSlack >= static_cast<double>(duration) * nLoops;
        // At the very end floor would give a loop too many at progress 0. With 3 loops of 1 s,
        // position 3 must be loop 2 at t 1, while 2.25 is loop 2 at t 0.25.
        if (finished) {
            loop = nLoops - 1;
        } else {
            loop = static_cast<int>(std::floor(pos / duration));
            t = static_cast<float>((pos - static_cast<double>(loop) * duration) / duration);
        }
        newCompleted = finished ? nLoops : loop;
    }
    ApplyRaw(t, loop);
    if (!Call(onUpdate)) return;
    if (newCompleted < completedLoops) completedLoops = newCompleted;  // rewound inside a sequence
    // One long step can pass several loop ends; each gets its own onStepComplete.
    while (completedLoops < newCompleted) {
        ++completedLoops;
        if (!Call(onStepComplete)) return;
    }
    if (!finished) {
        complete = false;
        return;
    }
    // Reaching the end again without leaving it does not repeat onComplete.
    if (complete) return;
    complete = true;
    if (!Call(onComplete)) return;
    if (autoKill && !owner) Kill();
}

void TweenCore::Complete() {
    if (!active || complete) return;
    if (TargetGone()) {
        Kill(true);
        return;
    }
    delayElapsed = delay;
    if (!initialised) DoInit();
    if (!startNotified) {
        startNotified = true;
        if (!Call(onStart)) return;
    }
    if (loops >= 0 || duration <= 0.0f) {
        // An endless tween without duration passes -1 here, which is harmless because GotoPosition
        // ignores the position when duration is 0.
        GotoPosition(static_cast<double>(TotalDuration()));
        return;
    }
    // Endless: finish the loop under way.
    const int loop = static_cast<int>(std::floor(position / duration));
    ApplyRaw(1.0f, loop);
    if (!Call(onUpdate)) return;
    completedLoops = loop + 1;
    if (!Call(onStepComplete)) return;
    complete = true;
    if (!Call(onComplete)) return;
    if (autoKill && !owner) Kill();
}

void TweenCore::Kill(bool quiet) {
    if (!active) return;
    active = false;
    if (!quiet && onKill) onKill();
}

void TweenCore::Restart(bool includeDelay) {
    if (!active) return;
    position = 0.0;
    completedLoops = 0;
    complete = false;
    paused = false;
    delayElapsed = includeDelay ? 0.0f : delay;
    // Start values are kept and onStart does not run a second time. The start value is written
    // now, even if a delay follows.
    if (initialised && !TargetGone()) ApplyRaw(0.0f, 0);
}

}  // namespace engine::detail
