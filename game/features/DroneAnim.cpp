/*
 * Moves the drone's picture up and down on a sine wave, with a clip name choosing the height.
 * Update advances the clip clock on unscaled time, asks NextAnimation for the follower and offsets
 * the picture from its rest height.
 */
#include "game/features/DroneAnim.h"

#include <cmath>
#include <numbers>

#include "engine/platform/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void DroneAnim::SetSkin(const std::string& codeName) {
    if (ske) ske->SetSprite(codeName);
}

void DroneAnim::SetStatus(bool idle) {
    isIdle = idle;
    animation = idle ? "idle_01" : "action_01";
    elapsed_ = 0.0f;
}

// A variant clip returns to the first one. From idle_01, rolls 0 to 7 repeat it, 8 gives idle_03
// and 9 idle_02; from action_01, 8 and 9 give action_02.
std::string DroneAnim::NextAnimation(bool idle, const std::string& finished, int r) {
    if (idle) {
        if (finished != "idle_01") return "idle_01";
        return r == 9 ? "idle_02" : r == 8 ? "idle_03" : "idle_01";
    }
    if (finished != "action_01") return "action_01";
    return r >= 8 ? "action_02" : "action_01";
}

void DroneAnim::Update() {
    elapsed_ += engine::Time::unscaledDeltaTime();
    if (elapsed_ >= kClipSeconds) {
        // Keeps the overshoot: 1.02 s becomes 0.02 s into the next clip.
        elapsed_ -= kClipSeconds;
        animation = NextAnimation(isIdle, animation, engine::Random::Range(0, 10));
    }
    auto* rect = ske ? dynamic_cast<engine::ui::RectTransform*>(ske->transform()) : nullptr;
    if (!rect) return;
    if (!restKnown_) {
        // Taken once, before the first offset, or the bob would add up.
        restY_ = rect->anchoredPosition().y;
        restKnown_ = true;
    }
    // Idle floats gently; action bobs fast; the second and third clips swing wider.
    const float height = (isIdle ? 6.0f : 14.0f) * (animation.back() == '1' ? 1.0f : 1.8f);
    const float turns = isIdle ? 1.0f : 3.0f;
    const float y =
        restY_ + height * std::sin(2.0f * std::numbers::pi_v<float> * turns * elapsed_ / kClipSeconds);
    rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}
