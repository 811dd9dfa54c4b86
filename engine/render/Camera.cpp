/*
 * Converts points between world, viewport and screen space for an orthographic camera, and keeps
 * the list of enabled cameras. Viewport space is the hub: world-to-screen and screen-to-world
 * conversions each chain two steps through it. OnEnable and OnDisable maintain the shared list
 * that main and allCameras read.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> all;
    return all;
}
}  // namespace

void Camera::SetOrthographicSize(float s) {
    // Written as a negated test so that NaN is refused too.
    if (!(s > 0.0f)) {
        LogError(fmt::format("Camera '{}': orthographic size {} refused (must be above 0)", name(), s));
        return;
    }
    size_ = s;
}

void Camera::SetAspect(float a) {
    // Zero is refused here because aspect_ uses it to mean "derive from the pixel rect";
    // ResetAspect restores that.
    if (!(a > 0.0f)) {
        LogError(fmt::format("Camera '{}': aspect {} refused (must be above 0)", name(), a));
        return;
    }
    aspect_ = a;
}

ui::Rect Camera::pixelRect() const {
    const float w = static_cast<float>(ui::Screen::width());
    const float h = static_cast<float>(ui::Screen::height());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

int Camera::pixelWidth() const {
    // Adding 0.5 rounds to the nearest pixel, and the floor of 1 keeps an empty viewport from
    // giving 0, which WorldUnitsPerPixel relies on for its height divisor.
    return std::max(1, static_cast<int>(pixelRect().width + 0.5f));
}

int Camera::pixelHeight() const {
    return std::max(1, static_cast<int>(pixelRect().height + 0.5f));
}

float Camera::aspect() const {
    if (aspect_ > 0.0f) return aspect_;
    ui::Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = transform();
    // Undoes the camera's position, then its rotation. With size 5 and aspect 2, halfW is 10, so a
    // local x of 5 maps to (0.5 + 1) * 0.5 = 0.75.
    Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    const float halfH = size_;
    const float halfW = size_ * aspect();
    return {(local.x / halfW + 1.0f) * 0.5f, (local.y / halfH + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Transform* t = transform();
    const float halfH = size_;
    const float halfW = size_ * aspect();
    // Exact reverse of WorldToViewportPoint: 0.75 becomes 0.5 of halfW. Both must change together.
    Vector3 local((v.x * 2.0f - 1.0f) * halfW, (v.y * 2.0f - 1.0f) * halfH, v.z);
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    ui::Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    ui::Rect r = pixelRect();
    // A viewport without width or height yields 0 on that axis instead of dividing by zero.
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

float Camera::WorldUnitsPerPixel() const {
    return 2.0f * size_ / static_cast<float>(pixelHeight());
}

Camera* Camera::main() {
    for (Camera* c : Registry())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    // This is the live list, so enabling or disabling a camera while looping over it invalidates
    // the loop's iterators.
    return Registry();
}

void Camera::OnEnable() {
    Registry().push_back(this);
}

void Camera::OnDisable() {
    auto& all = Registry();
    // Erasing keeps the others in enable order, which decides the camera main picks when several
    // carry the tag.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

}  // namespace engine
