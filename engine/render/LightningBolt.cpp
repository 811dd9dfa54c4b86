/*
 * Draws a jagged line between two objects by rewriting a LineRenderer's points every LateUpdate.
 * The kinks are not stored: the generator is reseeded each frame from seed_, so the shape holds
 * between flickers while its ends follow the objects. Awake must have found or added the line
 * first.
 */
#include "engine/render/LightningBolt.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"

namespace engine {

void LightningBolt::Awake() {
    line_ = gameObject()->GetComponent<LineRenderer>();
    if (!line_) line_ = gameObject()->AddComponent<LineRenderer>();
    // LateUpdate writes world positions, so the line must not transform them again.
    line_->SetUseWorldSpace(true);
}

void LightningBolt::SetEnds(GameObject* start, GameObject* end) {
    startObject = start;
    endObject = end;
}

float LightningBolt::NextJitter() {
    // xorshift: a value in -1..1.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The low 16 bits run 0..65535, so 0 maps to -1 and 65535 to 1.
    return static_cast<float>(state_ & 0xFFFFu) / 32767.5f - 1.0f;
}

void LightningBolt::LateUpdate() {
    if (!line_) return;
    GameObject* a = startObject.get();
    GameObject* b = endObject.get();
    if (!a || !b) {
        line_->SetPositionCount(0);
        return;
    }
    sinceFlicker_ += Time::deltaTime();
    if (sinceFlicker_ >= flickerTime) {
        sinceFlicker_ = 0.0f;
        ++seed_;
    }
    state_ = 0x9E3779B9u ^ (seed_ * 2654435761u);
    const int n = std::max(1, segments);
    const Vector3 from = a->transform()->position();
    const Vector3 to = b->transform()->position();
    const Vector3 d = to - from;
    const float length = d.magnitude();
    // Aside: the bolt's direction turned a quarter in the x-y plane.
    const Vector3 side = length > 0.0f ? Vector3{-d.y / length, d.x / length, 0.0f} : Vector3{};
    line_->SetPositionCount(n + 1);
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        // The first and last points stay exactly on the objects. With chaos 0.12 and length 10 an
        // inner point moves at most 1.2 aside.
        const float aside = (i == 0 || i == n) ? 0.0f : NextJitter() * chaos * length;
        line_->SetPosition(i, from + d * t + side * aside);
    }
}

}  // namespace engine
