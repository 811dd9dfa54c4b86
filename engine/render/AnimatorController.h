#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimationClip.h"

namespace engine {

// The authored state machine an Animator runs: states (each a clip at a
// speed), parameters with defaults, and transitions. The first state added
// is the default one. A transition leaves its state (or any state, for a
// transition from "") when all its conditions hold and, with an exit time,
// once the state's normalised time reached it; a trigger it tests is used
// up when it is taken. Transitions switch at once (no blending). Shared by
// every animator that uses it. The references Add* return stay valid until
// the next Add of the same kind.
class AnimatorController {
  public:
    enum class ParameterType { Bool, Trigger, Float, Int };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
        float defaultValue = 0.0f;  // bools and triggers: 0 or 1
    };
    struct State {
        std::string name;
        AnimationClipPtr clip;  // may be null: a state of length 0
        float speed = 1.0f;
    };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        std::string from;  // empty: any state
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;             // normalised time of the source state
        bool canTransitionToSelf = false;  // any-state transitions only

        Transition& When(std::string parameter, ConditionMode mode = ConditionMode::If,
                         float threshold = 0.0f);
        Transition& ExitTime(float normalizedTime);
    };

    explicit AnimatorController(std::string name = "Controller");

    const std::string& name() const { return name_; }

    // Adds (or replaces, by name) a state; returns it.
    State& AddState(std::string name, AnimationClipPtr clip, float speed = 1.0f);
    // A state made with a new clip of that name and length.
    State& AddState(std::string name, float length, bool loop);
    const State* FindState(std::string_view name) const;
    const std::vector<State>& states() const { return states_; }
    const std::string& defaultState() const { return defaultState_; }
    // False (nothing changes) for an unknown state.
    bool SetDefaultState(std::string_view name);

    void AddParameter(std::string name, ParameterType type, float defaultValue = 0.0f);
    const Parameter* FindParameter(std::string_view name) const;
    const std::vector<Parameter>& parameters() const { return parameters_; }

    Transition& AddTransition(std::string from, std::string to);
    Transition& AddAnyStateTransition(std::string to);
    const std::vector<Transition>& transitions() const { return transitions_; }

    // Every clip of the states, each once, in state order.
    std::vector<AnimationClipPtr> animationClips() const;

  private:
    std::string name_;
    std::vector<State> states_;
    std::string defaultState_;
    std::vector<Parameter> parameters_;
    std::vector<Transition> transitions_;
};

}  // namespace engine
