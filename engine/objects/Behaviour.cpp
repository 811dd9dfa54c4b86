/*
 * Connects a behaviour to the current ObjectWorld, for enabling, and to the current
 * RoutineScheduler, for routines and timed calls. Neither is stored: each call that needs one
 * looks it up again, and without it does nothing more than keep the enabled flag. The routine and
 * timer counts are only read here, to skip the scheduler when there is nothing to stop or cancel.
 */
#include "engine/objects/Behaviour.h"

#include "engine/objects/ObjectWorld.h"
#include "engine/platform/Log.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

namespace {
// A behaviour with a float of its own (a spinner, a timer) fits one cache line.
struct OneFloat : Behaviour {
    float value;
};
static_assert(sizeof(OneFloat) <= 64, "a small behaviour must fit one cache line");
}  // namespace

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before Awake or on an inactive object only the flag changes; the world is told nothing.
    if (!IsAlive() || !awoken_ || !gameObject()->activeInHierarchy()) return;
    ObjectWorld* w = ObjectWorld::Current();
    if (!w) return;
    if (value)
        w->Enable(this);
    else
        w->Disable(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && IsAlive() && gameObject()->activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    RoutineScheduler* rs = RoutineScheduler::Current();
    if (!rs || !routine.valid()) return {};
    if (!IsAlive() || !gameObject()->activeInHierarchy()) {
        Logf(LogLevel::Warning, "StartRoutine: '{}' is inactive or destroyed; the routine was not started",
             name());
        return {};
    }
    return rs->Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (RoutineScheduler* rs = RoutineScheduler::Current(); rs && handle) rs->Stop(this, handle);
}

void Behaviour::StopAllRoutines() {
    if (RoutineScheduler* rs = RoutineScheduler::Current(); rs && routineCount_ > 0) rs->StopAll(this);
}

bool Behaviour::IsRoutineRunning(RoutineHandle handle) const {
    RoutineScheduler* rs = RoutineScheduler::Current();
    return rs && handle && rs->IsRunning(this, handle);
}

void Behaviour::Invoke(std::string name, double seconds, std::function<void()> fn) {
    RoutineScheduler* rs = RoutineScheduler::Current();
    // Unlike StartRoutine, an inactive object is accepted here.
    if (!rs || !IsAlive() || !fn) return;
    // The repeat of 0.0 marks a single call, as InvokeRepeating lets only values above 0 through.
    // A delay of -2 is passed on as 0.
    rs->AddTimer(this, std::move(name), seconds < 0 ? 0 : seconds, 0.0, std::move(fn));
}

void Behaviour::InvokeRepeating(std::string name, double first, double repeat, std::function<void()> fn) {
    RoutineScheduler* rs = RoutineScheduler::Current();
    if (!rs || !IsAlive() || !fn) return;
    // Negated so that NaN is refused along with 0 and negatives: NaN > 0.0 is false.
    if (!(repeat > 0.0)) {
        Logf(LogLevel::Error, "InvokeRepeating '{}' on '{}': the repeat time must be above 0 (got {})", name,
             this->name(), repeat);
        return;
    }
    rs->AddTimer(this, std::move(name), first < 0 ? 0 : first, repeat, std::move(fn));
}

void Behaviour::CancelInvoke(std::string_view name) {
    if (RoutineScheduler* rs = RoutineScheduler::Current(); rs && timerCount_ > 0)
        rs->CancelTimers(this, name);
}

void Behaviour::CancelInvoke() {
    if (RoutineScheduler* rs = RoutineScheduler::Current(); rs && timerCount_ > 0) rs->CancelAllTimers(this);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    RoutineScheduler* rs = RoutineScheduler::Current();
    return rs && timerCount_ > 0 && rs->HasTimer(this, name);
}

bool Behaviour::IsInvoking() const {
    // The count alone answers this, so it needs no scheduler.
    return timerCount_ > 0;
}

}  // namespace engine
