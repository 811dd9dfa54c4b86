/*
 * Builds and looks up the data of an animation state machine: states, parameters and transitions,
 * kept in vectors in the order they were added. States and parameters are unique by name, so
 * adding one again overwrites it in place, while transitions simply accumulate. The transition
 * adders return the stored element, so chained When and ExitTime calls edit the controller's own
 * entry. Nothing here runs the machine.
 */
#include "engine/render/AnimatorController.h"

#include <algorithm>

namespace engine {

AnimatorController::Transition& AnimatorController::Transition::When(std::string parameter,
                                                                     ConditionMode mode, float threshold) {
    conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
}

AnimatorController::Transition& AnimatorController::Transition::ExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

AnimatorController::State& AnimatorController::AddState(std::string name, AnimationClipPtr clip,
                                                        float speed) {
    // Replacing keeps the state's position and leaves the default state as it was.
    for (State& s : states_)
        if (s.name == name) {
            s.clip = std::move(clip);
            s.speed = speed;
            return s;
        }
    // Must come before the push, which moves name away.
    if (states_.empty()) defaultState_ = name;
    states_.push_back({std::move(name), std::move(clip), speed});
    return states_.back();
}

AnimatorController::State& AnimatorController::AddState(std::string name, float length, bool loop) {
    // name is passed unmoved because the next line still needs it. Reusing an existing state's
    // name swaps in the new clip and resets its speed to 1.
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    return AddState(std::move(name), std::move(clip));
}

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
    for (const State& s : states_)
        if (s.name == name) return &s;
    // A found pointer aims into states_, so adding another state may invalidate it.
    return nullptr;
}

bool AnimatorController::SetDefaultState(std::string_view name) {
    if (!FindState(name)) return false;
    defaultState_ = std::string(name);
    return true;
}

void AnimatorController::AddParameter(std::string name, ParameterType type, float defaultValue) {
    for (Parameter& p : parameters_)
        if (p.name == name) {
            p.type = type;
            p.defaultValue = defaultValue;
            return;
        }
    parameters_.push_back({std::move(name), type, defaultValue});
}

const AnimatorController::Parameter* AnimatorController::FindParameter(std::string_view name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

// Neither name is checked against the states, so transitions may be added before the states they
// join.
AnimatorController::Transition& AnimatorController::AddTransition(std::string from, std::string to) {
    Transition t;
    t.from = std::move(from);
    t.to = std::move(to);
    transitions_.push_back(std::move(t));
    return transitions_.back();
}

AnimatorController::Transition& AnimatorController::AddAnyStateTransition(std::string to) {
    return AddTransition("", std::move(to));
}

std::vector<AnimationClipPtr> AnimatorController::animationClips() const {
    std::vector<AnimationClipPtr> out;
    // Duplicates are judged by pointer: two separate clips with equal names both stay. Null clips
    // are skipped.
    for (const State& s : states_)
        if (s.clip && std::find(out.begin(), out.end(), s.clip) == out.end()) out.push_back(s.clip);
    return out;
}

}  // namespace engine
