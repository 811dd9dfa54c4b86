/*
 * Derives a UI rectangle from its parent's rectangle, the anchors, the pivot and the size delta,
 * and converts between the stored local position and the anchored position. Nothing derived is
 * cached, so rect() walks up the parents as far as they are rects. Setters that alter the
 * rectangle go through ChangeRect, which records anchored positions, applies the change and then
 * rewrites local positions. Writing the fields directly would leave this element and its
 * dependants at outdated places.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/objects/GameObject.h"

namespace engine::ui {

namespace {
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

// True when the size depends on the parent's on at least one axis.
bool Stretches(const RectTransform& r) {
    return r.anchorMin().x != r.anchorMax().x || r.anchorMin().y != r.anchorMax().y;
}

// Direct rect children and, below the ones whose size follows their parent, theirs.
void CollectDependants(RectTransform& r, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    // Recursion stops at a child with coinciding anchors: its rectangle ignores the parent's size,
    // so nothing below it shifts. Each parent is appended before its own children, an order
    // ChangeRect relies on.
    for (Transform* c : r.children()) {
        if (!c->IsAlive()) continue;
        auto* rc = dynamic_cast<RectTransform*>(c);
        if (!rc) continue;
        out.emplace_back(rc, rc->anchoredPosition());
        if (Stretches(*rc)) CollectDependants(*rc, out);
    }
}
}  // namespace

RectTransform* RectTransform::Of(const Transform* t) {
    return dynamic_cast<RectTransform*>(const_cast<Transform*>(t));
}

void RectTransform::CopyFrom(const Transform& other) {
    Transform::CopyFrom(other);
    // A plain Transform as source has no rect data, so the present anchors, pivot and size stay.
    if (auto* r = dynamic_cast<const RectTransform*>(&other)) {
        anchorMin_ = r->anchorMin_;
        anchorMax_ = r->anchorMax_;
        pivot_ = r->pivot_;
        sizeDelta_ = r->sizeDelta_;
    }
}

template <typename F>
void RectTransform::ChangeRect(F&& change) {
    // Anchored positions are derived from the current rectangles, so they must be recorded before
    // the change runs.
    std::vector<std::pair<RectTransform*, Vector2>> keep;
    keep.emplace_back(this, anchoredPosition());
    CollectDependants(*this, keep);
    change();
    // Parents first: a child's anchor offset reads its parent's final rect.
    for (auto& [r, p] : keep) r->SetAnchoredPosition(p);
}

Rect RectTransform::parentRect() const {
    if (const RectTransform* p = Of(parent())) return p->rect();
    return {};
}

Rect RectTransform::rect() const {
    const Rect pr = parentRect();
    // Anchors 0 to 1 in a parent 400 wide with a size delta of -20 give a width of 380.
    const Vector2 size{sizeDelta_.x + (anchorMax_.x - anchorMin_.x) * pr.width,
                       sizeDelta_.y + (anchorMax_.y - anchorMin_.y) * pr.height};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorOffset() const {
    const Rect pr = parentRect();
    // The reference point lies between the anchors at the pivot's fraction: anchors 0 and 1 with
    // pivot 0.5 refer to the middle of the parent.
    const Vector2 a = Lerp(anchorMin_, anchorMax_, pivot_);
    return {pr.x + a.x * pr.width, pr.y + a.y * pr.height};
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 lp = localPosition();
    const Vector2 off = AnchorOffset();
    return {lp.x - off.x, lp.y - off.y};
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    const Vector2 off = AnchorOffset();
    SetLocalPosition(Vector3(off.x + p.x, off.y + p.y, localPosition().z));
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v == anchorMin_) return;
    ChangeRect([&] { anchorMin_ = v; });
}

void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == anchorMax_) return;
    ChangeRect([&] { anchorMax_ = v; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    // Both anchors change in one step, so dependants are collected and repositioned once.
    ChangeRect([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    ChangeRect([&] { pivot_ = v; });
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v.x == sizeDelta_.x && v.y == sizeDelta_.y) return;
    ChangeRect([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::offsetMin() const {
    const Vector2 ap = anchoredPosition();
    // For a stretched rect with size delta -20, pivot 0.5 and anchored position 0, this gives 10
    // and offsetMax gives -10.
    return {ap.x - sizeDelta_.x * pivot_.x, ap.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    const Vector2 ap = anchoredPosition();
    return {ap.x + sizeDelta_.x * (1.0f - pivot_.x), ap.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 d = v - offsetMin();
    const Vector2 ap = anchoredPosition();
    SetSizeDelta(sizeDelta_ - d);
    // The size shrinks by d while the pivot moves by its share of d, which leaves offsetMax where
    // it was. SetOffsetMax mirrors this and holds offsetMin.
    SetAnchoredPosition({ap.x + d.x * (1.0f - pivot_.x), ap.y + d.y * (1.0f - pivot_.y)});
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 d = v - offsetMax();
    const Vector2 ap = anchoredPosition();
    SetSizeDelta(sizeDelta_ + d);
    SetAnchoredPosition({ap.x + d.x * pivot_.x, ap.y + d.y * pivot_.y});
}

void RectTransform::SetWidth(float w) {
    // Inverts the formula in rect(): width 300 with anchors 0 to 1 in a parent 400 wide stores
    // -100.
    SetSizeDelta({w - (anchorMax_.x - anchorMin_.x) * parentRect().width, sizeDelta_.y});
}

void RectTransform::SetHeight(float h) {
    SetSizeDelta({sizeDelta_.x, h - (anchorMax_.y - anchorMin_.y) * parentRect().height});
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    return {
        TransformPoint(Vector3(r.xMin(), r.yMin(), 0.0f)), TransformPoint(Vector3(r.xMin(), r.yMax(), 0.0f)),
        TransformPoint(Vector3(r.xMax(), r.yMax(), 0.0f)), TransformPoint(Vector3(r.xMax(), r.yMin(), 0.0f))};
}

Rect RectTransform::worldRect() const {
    const auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

bool RectTransform::ContainsWorldPoint(Vector2 worldPoint) const {
    // Testing in local space accounts for rotation and scale; the point takes this element's own
    // z.
    const Vector3 local = InverseTransformPoint(Vector3(worldPoint.x, worldPoint.y, position().z));
    return rect().Contains({local.x, local.y});
}

void RectTransform::AnchorTo(Align a) {
    // The size is read first because the anchored span vanishes once the anchors coincide; it is
    // then stored entirely in the size delta.
    const Rect r = rect();
    const Vector2 p = AlignPoint(a);
    ChangeRect([&] {
        anchorMin_ = anchorMax_ = pivot_ = p;
        sizeDelta_ = {r.width, r.height};
    });
    // Has to follow ChangeRect, which has just restored the old anchored position.
    SetAnchoredPosition({});
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    ChangeRect([&] {
        anchorMin_ = {0.0f, 0.0f};
        anchorMax_ = {1.0f, 1.0f};
        sizeDelta_ = {-(left + right), -(bottom + top)};
    });
    // Splits the margins by the pivot. Left 10, right 30 and pivot 0.5 give size delta -40 and
    // position -10, hence offsets of 10 and -30.
    SetAnchoredPosition(
        {left * (1.0f - pivot_.x) - right * pivot_.x, bottom * (1.0f - pivot_.y) - top * pivot_.y});
}

}  // namespace engine::ui
