/*
 * Stores what an image shows and bumps the version when a setter changes it. Only SetFillAmount()
 * compares first; the other setters bump it even for an equal value.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::SetSprite(std::string name, Vector2 nativeSize) {
    sprite_ = std::move(name);
    spriteSize_ = sprite_.empty() ? Vector2{} : nativeSize;
    Touch();
}

void Image::SetType(Type t) {
    type_ = t;
    Touch();
}

void Image::SetFillMethod(FillMethod m) {
    fillMethod_ = m;
    Touch();
}

void Image::SetFillOrigin(int origin) {
    fillOrigin_ = std::max(origin, 0);
    Touch();
}

void Image::SetFillClockwise(bool v) {
    fillClockwise_ = v;
    Touch();
}

void Image::SetFillAmount(float amount) {
    // NaN is tested first because std::clamp would not turn it into a number.
    const float v = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
    if (v == fillAmount_) return;
    fillAmount_ = v;
    Touch();
}

void Image::SetPreserveAspect(bool v) {
    preserveAspect_ = v;
    Touch();
}

void Image::SetNativeSize() {
    if (spriteSize_.x <= 0.0f || spriteSize_.y <= 0.0f) return;  // no art: keep the authored size
    RectTransform* r = rectTransform();
    if (!r) return;
    // Both anchors meet at one point, so the size delta alone gives the size.
    r->SetAnchorMax(r->anchorMin());
    r->SetSizeDelta(spriteSize_);
}

}  // namespace engine::ui
