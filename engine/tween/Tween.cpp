/*
 * Implements the chained handle calls as small edits to a shared core. Each setter checks for an
 * empty handle, writes to the core and returns the handle itself, so copies of a handle see the
 * same settings. Some settings are ignored once the tween has started or read its start values.
 * Playback controls and queries pass through to the core or read its state.
 */
#include "engine/tween/Tween.h"

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenCore.h"

namespace engine {

template <typename Self>
Self& TweenOptions<Self>::SetDelay(float seconds) {
    // The comparison also turns NaN into 0.
    if (core_) core_->delay = seconds > 0.0f ? seconds : 0.0f;
    return self();
}

// Dropping the curve keeps ease and curve in step. Overshoot and period keep whatever an earlier
// call set.
template <typename Self>
Self& TweenOptions<Self>::SetEase(Ease e) {
    if (core_) {
        core_->ease = e;
        core_->curve.reset();
    }
    return self();
}

template <typename Self>
Self& TweenOptions<Self>::SetEase(Ease e, float overshoot, float period) {
    if (core_) {
        core_->ease = e;
        core_->curve.reset();
        core_->overshoot = overshoot;
        core_->period = period;
    }
    return self();
}

template <typename Self>
Self& TweenOptions<Self>::SetEase(AnimationCurve curve) {
    if (core_) {
        core_->ease = Ease::Custom;
        core_->curve = std::move(curve);
    }
    return self();
}

template <typename Self>
Self& TweenOptions<Self>::SetLoops(int loops, LoopType type) {
    // Ignored once the tween has started. Counts are normalised: -5 becomes -1 and 0 becomes 1, so
    // other code meets only -1 or a positive count.
    if (core_ && !core_->startNotified) {
        core_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        core_->loopType = type;
    }
    return self();
}

template <typename Self>
Self& TweenOptions<Self>::SetUpdate(bool unscaledTime) {
    if (core_) core_->unscaled = unscaledTime;
    return self();
}

template <typename Self>
Self& TweenOptions<Self>::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return self();
}

template <typename Self>
Self& TweenOptions<Self>::SetSpeedBased(bool speedBased) {
    // The flag only counts before initialisation, because the duration is derived from the
    // distance at the start.
    if (core_ && !core_->initialised) core_->speedBased = speedBased;
    return self();
}

template <typename Self>
Self& TweenOptions<Self>::SetTarget(Object* target) {
    if (!core_) return self();
    core_->target = target;
    // Cleared first, so the owner of an earlier component target does not linger.
    core_->targetOwner = nullptr;
    if (auto* c = dynamic_cast<Component*>(target)) core_->targetOwner = c->gameObject();
    // Replaces a link made earlier with SetLink; to link to another object, call SetLink
    // afterwards. A null target removes the link.
    core_->link = target ? target->Liveness() : nullptr;
    return self();
}

template <typename Self>
Self& TweenOptions<Self>::SetTarget(const void* key) {
    // The link is left as it was, so a tween linked earlier still stops with that object.
    if (core_) {
        core_->target = key;
        core_->targetOwner = nullptr;
    }
    return self();
}

template <typename Self>
Self& TweenOptions<Self>::SetLink(Object* obj) {
    // Null removes the link.
    if (core_) core_->link = obj ? obj->Liveness() : nullptr;
    return self();
}

template <typename Self>
Self& TweenOptions<Self>::SetId(std::int64_t id) {
    // idKind tells which of the two id fields counts, so the last SetId call wins over the other
    // kind.
    if (core_) {
        core_->idKind = detail::TweenCore::IdKind::Int;
        core_->intId = id;
    }
    return self();
}

template <typename Self>
Self& TweenOptions<Self>::SetId(std::string id) {
    if (core_) {
        core_->idKind = detail::TweenCore::IdKind::Text;
        core_->textId = std::move(id);
    }
    return self();
}

template <typename Self>
Self& TweenOptions<Self>::OnStart(std::function<void()> fn) {
    if (core_) core_->onStart = std::move(fn);
    return self();
}

template <typename Self>
Self& TweenOptions<Self>::OnUpdate(std::function<void()> fn) {
    if (core_) core_->onUpdate = std::move(fn);
    return self();
}

template <typename Self>
Self& TweenOptions<Self>::OnStepComplete(std::function<void()> fn) {
    if (core_) core_->onStepComplete = std::move(fn);
    return self();
}

template <typename Self>
Self& TweenOptions<Self>::OnComplete(std::function<void()> fn) {
    if (core_) core_->onComplete = std::move(fn);
    return self();
}

template <typename Self>
Self& TweenOptions<Self>::OnKill(std::function<void()> fn) {
    if (core_) core_->onKill = std::move(fn);
    return self();
}

template <typename Self>
Self& TweenOptions<Self>::Pause() {
    if (core_) core_->paused = true;
    return self();
}

template <typename Self>
Self& TweenOptions<Self>::Play() {
    if (core_) core_->paused = false;
    return self();
}

template <typename Self>
Self& TweenOptions<Self>::Restart(bool includeDelay) {
    if (core_) core_->Restart(includeDelay);
    return self();
}

template <typename Self>
Self& TweenOptions<Self>::ForceInit() {
    // Reading start values needs a living target, hence the check before DoInit.
    if (core_ && core_->active && !core_->TargetGone()) core_->DoInit();
    return self();
}

template <typename Self>
void TweenOptions<Self>::Complete() {
    // A member's position is set by its sequence, so completing it from its own handle does
    // nothing.
    if (core_ && !core_->owner) core_->Complete();
}

template <typename Self>
void TweenOptions<Self>::Kill(bool complete) {
    if (!core_ || !core_->active) return;
    // Goes straight to the core and so skips the owner check of the handle's Complete.
    if (complete) core_->Complete();
    core_->Kill();
}

template <typename Self>
bool TweenOptions<Self>::IsActive() const {
    // Also false once the target is gone, even if the core is still marked active.
    return core_ && core_->active && !core_->TargetGone();
}

template <typename Self>
bool TweenOptions<Self>::IsPlaying() const {
    return IsActive() && !core_->paused && !core_->complete;
}

template <typename Self>
bool TweenOptions<Self>::IsComplete() const {
    // Does not ask for an active tween, so it can stay true after removal.
    return core_ && core_->complete;
}

template <typename Self>
float TweenOptions<Self>::Duration(bool includeLoops) const {
    if (!core_) return 0.0f;
    return includeLoops ? core_->TotalDuration() : core_->duration;
}

template <typename Self>
float TweenOptions<Self>::Elapsed(bool includeLoops) const {
    if (!core_) return 0.0f;
    if (includeLoops || core_->duration <= 0.0f) return static_cast<float>(core_->position);
    // position runs on across loops: with duration 2, position 5 and 2 completed loops, the
    // current loop is at 1.
    return static_cast<float>(core_->position - static_cast<double>(core_->duration) * core_->completedLoops);
}

template <typename Self>
int TweenOptions<Self>::CompletedLoops() const {
    return core_ ? core_->completedLoops : 0;
}

// The template bodies live in this source file, so each handle type needs its own line here; a new
// one without it fails to link.
template class TweenOptions<Tween>;
template class TweenOptions<Sequence>;

Tween& Tween::SetRelative(bool relative) {
    // Ignored after initialisation, when the end value may already have been worked out.
    if (core_ && !core_->initialised) core_->relative = relative;
    return *this;
}

Tween& Tween::From() {
    if (core_ && core_->active) core_->MakeFrom();
    return *this;
}

}  // namespace engine
