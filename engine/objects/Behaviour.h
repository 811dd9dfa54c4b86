#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

namespace engine {

// A component with an enabled flag and the lifecycle notices, all on the main
// thread:
//  - Awake: once, when the component is created on an object active in the
//    hierarchy (after a template or scene build finishes, for built trees),
//    else at the object's first activation; before anything else.
//  - OnEnable / OnDisable: whenever it becomes enabled and active in the
//    hierarchy / stops being so (SetEnabled, SetActive of it or a parent,
//    destruction, scene unload).
//  - Start: once, before its first Update (or FixedUpdate), never in the call
//    that created it.
//  - Update, FixedUpdate, LateUpdate: each frame / fixed step while enabled
//    and active; only the ones a class overrides are dispatched.
//  - OnDestroy: once, when destroyed, for components that had their Awake.
//  - OnApplicationPause/Focus/Quit: application notices, to behaviours on
//    active objects.
// Routines stop when the object is deactivated or destroyed (not when only
// the behaviour is disabled). Timed calls (Invoke) are kept while the object
// is inactive but do not run or count down then; destruction cancels them.
class Behaviour : public Component {
  public:
    bool enabled() const { return enabled_; }
    // Enables or disables the behaviour (OnEnable / OnDisable when it is on an
    // active object and its state changes).
    void SetEnabled(bool value);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Runs the routine until its first wait, then continues it from the frame
    // loop. Refused (warning, empty handle) on an inactive or destroyed object.
    RoutineHandle StartRoutine(Routine routine);
    // Same for a callable returning a Routine (a lambda coroutine): the callable
    // is kept in the routine's own frame while it runs, so its captures stay
    // valid and starting one allocates nothing once a frame of its size was freed.
    template <typename F, typename = std::enable_if_t<std::is_invocable_r_v<Routine, F&>>>
    RoutineHandle StartRoutine(F&& fn);
    // Stops one routine of this behaviour; the pending step never runs.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // True while the routine runs or waits.
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Calls fn once after `seconds` of scaled game time. The name identifies
    // the call for CancelInvoke / IsInvoking.
    void Invoke(std::string name, double seconds, std::function<void()> fn);
    // Calls fn after `first` seconds (0: in this frame's timer pass), then every
    // `repeat` seconds of scaled game time; repeat must be above 0.
    void InvokeRepeating(std::string name, double first, double repeat, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Dispatch order within each pass (lower first; equal orders keep enable
    // order). Set it in the constructor; a change applies at the next enable.
    int executionOrder() const { return executionOrder_; }

  protected:
    Behaviour() { kind_ = Kind::Behaviour; }
    void SetExecutionOrder(int order) { executionOrder_ = order; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

  public:
    static constexpr std::uint8_t kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4, kAwake = 8, kOnEnable = 16,
                                  kStart = 32, kOnDisable = 64, kOnDestroy = 128;
    // Which of Update / FixedUpdate / LateUpdate the type T overrides (bits
    // 1, 2, 4); an override the engine cannot see counts as present.
    template <typename T>
    static constexpr std::uint8_t OverrideMask();
    // The same for Awake, OnEnable, Start, OnDisable and OnDestroy (the
    // k... bits from 8 up): the engine skips the calls to the empty ones.
    template <typename T>
    static constexpr std::uint8_t NoticeMask();

  private:
    friend class GameObject;
    friend class ObjectWorld;
    friend class Application;
    friend class RoutineScheduler;
    template <typename F>
    static Routine RunKept(F fn);

    // Its flags live in Component (see there).
    int executionOrder_ = 0;
    int slots_[3] = {-1, -1, -1};  // positions in the update lists
    int listedOrder_ = 0;          // the execution order the lists hold it under
    int routineCount_ = 0;
    int timerCount_ = 0;
};

// The checks live in Behaviour's scope so that its protected methods can be
// named through T; an override T hides (private) fails the check and counts.
template <typename T>
constexpr std::uint8_t Behaviour::OverrideMask() {
    std::uint8_t m = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>; })
        m |= kUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>; })
        m |= kFixedUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>; })
        m |= kLateUpdate;
    return m;
}

template <typename T>
constexpr std::uint8_t Behaviour::NoticeMask() {
    std::uint8_t m = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Awake), void (Behaviour::*)()>; })
        m |= kAwake;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnEnable), void (Behaviour::*)()>; })
        m |= kOnEnable;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Start), void (Behaviour::*)()>; })
        m |= kStart;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnDisable), void (Behaviour::*)()>; })
        m |= kOnDisable;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnDestroy), void (Behaviour::*)()>; })
        m |= kOnDestroy;
    return m;
}

// The parameter lives in the outer frame, which outlives the nested routine
// the lambda's body runs as.
template <typename F>
Routine Behaviour::RunKept(F fn) {
    co_await fn();
}

template <typename F, typename>
RoutineHandle Behaviour::StartRoutine(F&& fn) {
    return StartRoutine(RunKept<std::decay_t<F>>(std::forward<F>(fn)));
}

}  // namespace engine

#include "engine/objects/GameObject.h"
