/*
 * Runs a controller's state machine: each Tick takes at most one transition, advances the current
 * state's time and fires the clip events passed on the way. Parameters set by the game feed the
 * transition conditions, and a trigger is cleared by the transition that uses it. Events come from
 * the shared clip and from this animator's own additions, merged by time and dispatched to
 * handlers by function name. Handlers may call back into the animator, so Tick and Dispatch work
 * on copies and ids, and generation_ tells them when the state was entered anew or reset.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cctype>

#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/ClipEvents.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// A scratch buffer lent out empty and handed back with its room when the
// borrower's scope ends.
template <typename T>
std::vector<T> Borrow(std::vector<T>& scratch) {
    // Moving leaves the member without its buffer, so a nested borrow gets a separate one instead
    // of overwriting the list being walked; clear keeps the capacity.
    std::vector<T> v = std::move(scratch);
    v.clear();
    return v;
}
// Hands the buffer back on every way out of the scope. It must be declared after the vector it
// refers to, so that it is destroyed first, while that vector still exists.
template <typename T>
class GiveBack {
  public:
    GiveBack(std::vector<T>& from, std::vector<T>& to) : from_(from), to_(to) {}
    GiveBack(const GiveBack&) = delete;
    GiveBack& operator=(const GiveBack&) = delete;
    ~GiveBack() { to_ = std::move(from_); }

  private:
    std::vector<T>& from_;
    std::vector<T>& to_;
};
}  // namespace

using PT = AnimatorController::ParameterType;

namespace {
const char* TypeName(PT t) {
    switch (t) {
        case PT::Bool:
            return "bool";
        case PT::Trigger:
            return "trigger";
        case PT::Float:
            return "float";
        case PT::Int:
            return "int";
    }
    return "?";
}

bool SameName(std::string_view a, std::string_view b, bool matchCase) {
    if (matchCase) return a == b;
    // The size test must come first, as std::equal reads b for the full length of a. The casts
    // matter because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

Animator::Animator() {
    // After the game's Updates, so that states and parameters set there apply this frame.
    SetExecutionOrder(1000);
}

void Animator::Warn(const std::string& message) const {
    if (logWarnings_) LogWarning(fmt::format("Animator '{}': {}", gameObject() ? name() : "", message));
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    // Own events are keyed by the address of a clip, which means nothing once the old controller
    // and its clips are gone.
    ownEvents_.clear();
    Reset();
}

// Puts parameters back to their defaults and enters the default state. The generation rises even
// without a controller, so an event loop that is under way stops.
void Animator::Reset() {
    params_.clear();
    current_.clear();
    time_ = 0.0;
    entered_ = false;
    ++generation_;
    if (!controller_) return;
    for (const auto& p : controller_->parameters()) params_[p.name] = Param{p.type, p.defaultValue};
    if (const auto* s = controller_->FindState(controller_->defaultState())) Enter(*s, 0.0f);
}

// Sole way into a state. The position is a fraction of the clip: 0.5 of a 2 s clip starts at 1 s,
// while a state without a clip starts at 0.
void Animator::Enter(const AnimatorController::State& s, float normalizedTime) {
    current_ = s.name;
    const float len = s.clip ? s.clip->length() : 0.0f;
    time_ = static_cast<double>(normalizedTime) * len;
    // Tells the next Tick to include events lying exactly on the start time.
    entered_ = true;
    ++generation_;
}

void Animator::OnEnable() {
    // With keepState_ set, state, time and parameters survive being disabled and enabled again.
    if (!keepState_) Reset();
}

bool Animator::HasState(std::string_view name) const {
    return controller_ && controller_->FindState(name);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (layer > 0) {
        if (logWarnings_)
            Warn(fmt::format("Play('{}'): layer {} does not exist (only layer 0)", state, layer));
        return;
    }
    const AnimatorController::State* s = controller_ ? controller_->FindState(state) : nullptr;
    if (!s) {
        if (logWarnings_) Warn(fmt::format("Play: state '{}' could not be found", state));
        return;
    }
    // kKeepTime leaves the state alone if it is already current and otherwise starts it at 0. Any
    // other time enters the state again, even the current one.
    if (normalizedTime == kKeepTime) {
        if (current_ == state) return;
        normalizedTime = 0.0f;
    }
    Enter(*s, normalizedTime);
}

Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    StateInfo info;
    const AnimatorController::State* s = controller_ ? controller_->FindState(current_) : nullptr;
    if (!s) return info;
    info.name = s->name;
    info.time = static_cast<float>(time_);
    info.length = s->clip ? s->clip->length() : 0.0f;
    // Not wrapped for loops: 5 s into a 2 s clip gives 2.5, so the whole part counts finished
    // rounds. A zero length gives 0 instead of a division by zero.
    info.normalizedTime = info.length > 0.0f ? info.time / info.length : 0.0f;
    info.loop = s->clip && s->clip->isLooping();
    info.speed = s->speed;
    return info;
}

// Used by the setters: a missing parameter or one of another type gives null and a warning, and
// the setter then changes nothing.
Animator::Param* Animator::FindParam(std::string_view name, PT type, const char* op) {
    auto it = params_.find(name);
    if (it == params_.end()) {
        if (logWarnings_) Warn(fmt::format("{}: parameter '{}' does not exist", op, name));
        return nullptr;
    }
    if (it->second.type != type) {
        if (logWarnings_)
            Warn(fmt::format("{}: parameter '{}' is a {}, not a {}", op, name, TypeName(it->second.type),
                             TypeName(type)));
        return nullptr;
    }
    return &it->second;
}

// Used by the getters and conditions: it neither warns nor checks the type, so a getter on a
// missing parameter returns false or 0.
const Animator::Param* Animator::FindParam(std::string_view name) const {
    auto it = params_.find(name);
    return it == params_.end() ? nullptr : &it->second;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = FindParam(name, PT::Bool, "SetBool")) p->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    const Param* p = FindParam(name);
    return p && p->value != 0.0f;
}
void Animator::SetTrigger(std::string_view name) {
    if (Param* p = FindParam(name, PT::Trigger, "SetTrigger")) p->value = 1.0f;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Param* p = FindParam(name, PT::Trigger, "ResetTrigger")) p->value = 0.0f;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Param* p = FindParam(name, PT::Float, "SetFloat")) p->value = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Param* p = FindParam(name);
    return p ? p->value : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Param* p = FindParam(name, PT::Int, "SetInteger")) p->value = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
    const Param* p = FindParam(name);
    return p ? static_cast<int>(p->value) : 0;
}

int Animator::AddEventHandler(std::string functionName, const Object* owner, EventHandler fn) {
    // Whether an owner was given is stored apart from the reference, so a handler whose owner has
    // died can be told from one that never had an owner. Ids start at 1 and are not reused after
    // removal.
    Handler h{++lastHandlerId_, std::move(functionName), owner != nullptr,
              Ref<Object>(const_cast<Object*>(owner)), std::move(fn)};
    handlers_.push_back(std::move(h));
    return lastHandlerId_;
}

void Animator::RemoveEventHandler(int id) {
    std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

void Animator::RemoveEventHandlers(const Object* owner) {
    std::erase_if(handlers_, [owner](const Handler& h) { return h.owned && h.owner.get() == owner; });
}

int Animator::AddEvent(std::string_view clipName, AnimationEvent e, bool matchCase) {
    if (!controller_) return 0;
    int n = 0;
    for (const AnimationClipPtr& clip : controller_->animationClips()) {
        if (!SameName(clip->name(), clipName, matchCase)) continue;
        // Each matching clip gets its own copy of the event, kept in time order as
        // CollectPassedEvents is handed the list directly. The shared clip stays unchanged, so
        // other animators do not see it.
        InsertByTime(ownEvents_[clip.get()], e);
        ++n;
    }
    return n;
}

bool Animator::Holds(const AnimatorController::Condition& c) const {
    const Param* p = FindParam(c.parameter);
    // An unknown parameter fails every mode, IfNot and NotEqual included.
    if (!p) return false;
    using M = AnimatorController::ConditionMode;
    switch (c.mode) {
        case M::If:
            return p->value != 0.0f;
        case M::IfNot:
            return p->value == 0.0f;
        case M::Greater:
            return p->value > c.threshold;
        case M::Less:
            return p->value < c.threshold;
        case M::Equals:
            return p->value == c.threshold;
        case M::NotEqual:
            return p->value != c.threshold;
    }
    return false;
}

bool Animator::TakeTransition() {
    const StateInfo info = GetCurrentAnimatorStateInfo();
    auto ready = [&](const AnimatorController::Transition& t) {
        // An exit time of 0.75 on a 2 s clip holds the transition back until 1.5 s. All conditions
        // must hold as well; with none, the exit time alone decides.
        if (t.hasExitTime && info.normalizedTime < t.exitTime) return false;
        for (const auto& c : t.conditions)
            if (!Holds(c)) return false;
        return true;
    };
    // Any-state transitions first, then the current state's own, each in authored order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : controller_->transitions()) {
            const bool any = t.from.empty();
            if (pass == 0 ? !any : (any || t.from != current_)) continue;
            // Without this, an any-state transition whose conditions stay true would enter its own
            // target again on every tick.
            if (any && t.to == current_ && !t.canTransitionToSelf) continue;
            if (!ready(t)) continue;
            const AnimatorController::State* to = controller_->FindState(t.to);
            if (!to) {
                if (logWarnings_) Warn(fmt::format("transition to unknown state '{}'", t.to));
                continue;
            }
            // Triggers are used up only here, once the target is known to exist, so a transition
            // that was not taken leaves them set for a later one. Other parameter types keep their
            // values.
            for (const auto& c : t.conditions) {
                auto it = params_.find(c.parameter);
                if (it != params_.end() && it->second.type == PT::Trigger) it->second.value = 0.0f;
            }
            Enter(*to, 0.0f);
            return true;
        }
    }
    return false;
}

void Animator::Tick(float dt) {
    if (!controller_) return;
    // Before time advances, so a state entered now already receives this frame's dt. A second
    // transition that is ready waits for the next tick.
    TakeTransition();
    const AnimatorController::State* s = controller_->FindState(current_);
    if (!s) return;
    const double from = time_;
    // Negative dt and negative state speed count as 0.
    const double to = from + static_cast<double>(std::max(dt, 0.0f)) * speed_ * std::max(s->speed, 0.0f);
    time_ = to;
    // Only the first tick after entering counts the start itself; later ones begin where the
    // previous tick ended, and would otherwise fire an event on that boundary twice.
    const bool includeStart = entered_;
    entered_ = false;
    if (!s->clip) return;

    // The buffers of earlier ticks are reused (borrowed, so a handler that
    // ticks this animator again gets fresh ones): a warm tick allocates nothing.
    std::vector<PassedEvent<AnimationEvent>> passed = Borrow(passedScratch_);
    GiveBack givePassed{passed, passedScratch_};
    const AnimationClip& clip = *s->clip;
    CollectPassedEvents(clip.events(), clip.length(), clip.isLooping(), from, to, includeStart, passed);
    if (auto it = ownEvents_.find(&clip); it != ownEvents_.end()) {
        // Marks where the clip's events end and this animator's begin. Both runs are in order of
        // passing, as the merge requires, and at equal times the clip's own events stay first.
        const std::size_t shared = passed.size();
        CollectPassedEvents(it->second, clip.length(), clip.isLooping(), from, to, includeStart, passed);
        std::inplace_merge(passed.begin(), passed.begin() + static_cast<std::ptrdiff_t>(shared), passed.end(),
                           [](const auto& a, const auto& b) { return a.at < b.at; });
    }
    if (passed.empty()) return;
    // Handlers may add events or switch states: copy what fires, stop when the state changes.
    std::vector<AnimationEvent> fire = Borrow(fireScratch_);
    GiveBack giveFire{fire, fireScratch_};
    fire.reserve(passed.size());
    // The passed entries point into the event lists, which a handler can change through AddEvent.
    for (const auto& p : passed) fire.push_back(*p.event);
    // Compared after each handler: a Play, a Reset or a nested Tick that changes state raises it,
    // and the remaining events of the old state are then dropped.
    const unsigned gen = generation_;
    // Copied because a handler may replace the controller and with it release the clip.
    const std::string clipName = clip.name();
    for (const AnimationEvent& e : fire) {
        Dispatch(e, clipName);
        if (gen != generation_ || !IsAlive() || IsDestroyRequested()) break;
    }
}

void Animator::Dispatch(const AnimationEvent& e, const std::string& clipName) {
    std::erase_if(handlers_, [](const Handler& h) { return h.owned && !h.owner; });
    // Ids are collected instead of iterators, since a handler may add or remove handlers and so
    // move the vector's elements. Handlers added during the call wait for the next event.
    std::vector<int> ids = Borrow(idsScratch_);
    GiveBack giveIds{ids, idsScratch_};
    for (const Handler& h : handlers_)
        if (h.name == e.functionName) ids.push_back(h.id);
    if (ids.empty()) {
        // One warning per function name for this animator, or a looping clip would repeat it every
        // round. The name is remembered even while warnings are off.
        if (std::find(warnedEvents_.begin(), warnedEvents_.end(), e.functionName) == warnedEvents_.end()) {
            warnedEvents_.push_back(e.functionName);
            if (logWarnings_)
                Warn(fmt::format("animation event '{}' of clip '{}' has no handler", e.functionName,
                                 clipName));
        }
        return;
    }
    for (int id : ids) {
        auto it =
            std::find_if(handlers_.begin(), handlers_.end(), [id](const Handler& h) { return h.id == id; });
        // An earlier handler of this same event may have removed this one or destroyed its owner.
        if (it == handlers_.end() || (it->owned && !it->owner)) continue;
        EventHandler fn = it->fn;  // the handler may remove itself
        fn(e);
    }
}

void Animator::Update() {
    // UnscaledTime keeps the animator moving at real speed when game time is slowed or stopped.
    Tick(updateMode_ == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace engine
