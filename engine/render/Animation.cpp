/*
 * Keeps a list of named clip states and moves the enabled ones forward by the frame's scaled time.
 * Play rewinds and disables every state before enabling its target, which keeps one clip playing
 * at a time. Update passes the frame time to Tick, which also ends clips that do not loop.
 */
#include "engine/render/Animation.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace engine {

void Animation::AddClip(AnimationClipPtr clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->name();
    for (AnimationState& s : states_)
        if (s.name == name) {
            // The state keeps its place, speed and enabled flag, so a playing clip that is
            // replaced goes on playing from 0 with the new one.
            s.clip = std::move(clip);
            s.time = 0.0f;
            return;
        }
    AnimationState s;
    s.name = std::move(name);
    s.clip = std::move(clip);
    states_.push_back(std::move(s));
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(states_, [&](const AnimationState& s) { return s.name == name; });
}

void Animation::SetClip(AnimationClipPtr clip) {
    defaultClip_ = clip;
    // Added under its own name because Play() looks the default clip up by that name.
    if (clip && !GetState(clip->name())) AddClip(clip);
}

// The pointer refers into the vector, so it holds only until clips are added or removed.
AnimationState* Animation::GetState(std::string_view name) {
    for (AnimationState& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animation::Play() {
    if (!defaultClip_) {
        LogWarning(fmt::format("Animation '{}': Play without a default clip", name()));
        return false;
    }
    return Play(defaultClip_->name());
}

bool Animation::Play(std::string_view clipName) {
    AnimationState* target = GetState(clipName);
    if (!target) {
        LogWarning(fmt::format("Animation '{}': no clip named '{}'", name(), clipName));
        return false;
    }
    // The target is rewound as well, so playing a clip that already plays restarts it. An unknown
    // name returned earlier and disturbs nothing.
    for (AnimationState& s : states_) {
        s.enabled = false;
        s.time = 0.0f;
    }
    target->enabled = true;
    return true;
}

void Animation::Stop() {
    for (AnimationState& s : states_) {
        s.enabled = false;
        s.time = 0.0f;
    }
}

void Animation::Stop(std::string_view clipName) {
    if (AnimationState* s = GetState(clipName)) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled; });
}

bool Animation::IsPlaying(std::string_view clipName) const {
    return std::any_of(states_.begin(), states_.end(),
                       [&](const AnimationState& s) { return s.enabled && s.name == clipName; });
}

void Animation::Tick(float dt) {
    for (AnimationState& s : states_) {
        if (!s.enabled) continue;
        const float len = s.length();
        // Checked before advancing so that the end time stays visible for a frame: a 1 s clip
        // ticked by 0.4 reads 0.4, 0.8, 1.0, and then stops at 0.
        if (!s.loop() && s.time >= len) {
            // It showed its last frame for one frame: now it has finished.
            s.enabled = false;
            s.time = 0.0f;
            continue;
        }
        s.time += std::max(dt, 0.0f) * s.speed;
        // Only clips that do not loop are clamped; a looping state's time runs on past the length.
        if (!s.loop() && s.time > len) s.time = len;
    }
}

void Animation::OnEnable() {
    if (playAutomatically_ && defaultClip_) Play();
}

void Animation::Update() {
    Tick(Time::deltaTime());
}

}  // namespace engine
