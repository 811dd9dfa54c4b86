#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ClipEvents.h"

namespace engine {

// Runs an AnimatorController on one object: the current state, its time,
// the parameters, and the clips' animation events. Each frame, after the
// ordinary Updates (execution order 1000), it takes the first transition
// whose conditions hold (any-state transitions first), then moves the
// state's time by the frame's time x speed x the state's speed and fires
// the events passed, in time order: a state just entered (Play, a
// transition, enabling) fires its events at its start time too.
//
// An event calls every handler registered under its function name
// (AddEventHandler) whose owner still exists, with the event and its int,
// float, text and object arguments; an event with no handler is logged
// once per name while logWarnings is on. Events can be added to the shared
// clips (AnimationClip::AddEvent) or to this animator alone (AddEvent).
// Enabling the animator (again) returns it to the default state at time 0
// with the parameters' defaults, unless keepStateOnDisable.
class Animator : public Behaviour {
  public:
    // Play's normalizedTime for "carry on when already in that state, else from the start".
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    enum class UpdateMode { Normal, UnscaledTime };
    using EventHandler = std::function<void(const AnimationEvent&)>;
    struct StateInfo {
        std::string name;
        float time = 0.0f;            // seconds into the state (grows past the length)
        float length = 0.0f;          // the clip's length
        float normalizedTime = 0.0f;  // time / length (0 for a zero-length state)
        bool loop = false;
        float speed = 1.0f;
        bool IsName(std::string_view n) const { return name == n; }
    };

    Animator();

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Sets the controller and enters its default state with default parameters.
    void SetController(std::shared_ptr<AnimatorController> controller);

    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s < 0.0f ? 0.0f : s; }
    UpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(UpdateMode m) { updateMode_ = m; }
    // Warnings for unknown states, parameters and events without handlers.
    bool logWarnings() const { return logWarnings_; }
    void SetLogWarnings(bool v) { logWarnings_ = v; }
    bool keepStateOnDisable() const { return keepState_; }
    void SetKeepStateOnDisable(bool v) { keepState_ = v; }

    bool HasState(std::string_view name) const;
    // Enters a state on layer 0 (the only layer; layer -1 means it too) at
    // normalizedTime (0: from the start; kKeepTime: see above). An unknown
    // state or layer is logged (when logWarnings) and changes nothing.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    StateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    const std::string& currentStateName() const { return current_; }

    // Parameters by name; an unknown name or a type mismatch is logged
    // (when logWarnings) and ignored; getters then read 0 / false.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Set until a transition uses it or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Registers fn for events named functionName, for as long as owner
    // exists (owner may be null: then until removed). Returns an id.
    int AddEventHandler(std::string functionName, const Object* owner, EventHandler fn);
    void RemoveEventHandler(int id);
    void RemoveEventHandlers(const Object* owner);
    // Adds e to this animator's copy of every controller clip named
    // clipName (letter case ignored unless matchCase); returns how many
    // clips got it. The shared clips are not changed.
    int AddEvent(std::string_view clipName, AnimationEvent e, bool matchCase = false);

    // Advances by dt seconds now (what each frame's update does with the frame's time).
    void Tick(float dt);

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    struct Param {
        AnimatorController::ParameterType type;
        float value;
    };
    struct Handler {
        int id;
        std::string name;
        bool owned;
        Ref<Object> owner;
        EventHandler fn;
    };
    void Reset();
    void Enter(const AnimatorController::State& s, float normalizedTime);
    bool TakeTransition();
    bool Holds(const AnimatorController::Condition& c) const;
    Param* FindParam(std::string_view name, AnimatorController::ParameterType type, const char* op);
    const Param* FindParam(std::string_view name) const;
    void Dispatch(const AnimationEvent& e, const std::string& clipName);
    void Warn(const std::string& message) const;

    std::shared_ptr<AnimatorController> controller_;
    std::map<std::string, Param, std::less<>> params_;
    std::map<const AnimationClip*, std::vector<AnimationEvent>> ownEvents_;
    std::vector<Handler> handlers_;
    std::vector<std::string> warnedEvents_;
    std::string current_;
    double time_ = 0.0;
    bool entered_ = false;
    unsigned generation_ = 0;
    float speed_ = 1.0f;
    UpdateMode updateMode_ = UpdateMode::Normal;
    bool logWarnings_ = true;
    bool keepState_ = false;
    int lastHandlerId_ = 0;
    // Reused by Tick and Dispatch.
    std::vector<PassedEvent<AnimationEvent>> passedScratch_;
    std::vector<AnimationEvent> fireScratch_;
    std::vector<int> idsScratch_;
};

}  // namespace engine
