#pragma once

#include <array>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Align.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// The transform of a UI element: a rectangle placed by anchors in its parent
// rectangle. It *is* the object's Transform (it derives from Transform and
// replaces it when added with AddComponent), so position, scale and rotation
// tweens and the object tree work on UI elements unchanged.
//
// localPosition stays the stored truth (the pivot's place in the parent's
// local space); anchoredPosition is derived from it: the pivot's offset from
// the anchor reference point. When a parent's rectangle changes (size,
// anchors, pivot), each child RectTransform keeps its anchoredPosition, so
// elements anchored to an edge follow that edge, as layouts expect.
//
// A parent that is a plain Transform (or none) counts as a zero-size rect at
// its origin. The root canvas sizes and places itself so that its world
// space is screen pixels (see Canvas).
class RectTransform : public Transform {
  public:
    RectTransform() = default;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    // Size minus the anchored span: the size itself when both anchors coincide.
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    // Moves the rectangle so the new pivot point stays at anchoredPosition.
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 p);

    // Lower-left / upper-right corner offsets from the anchors (the stretch margins).
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // Width / height of the rectangle (sizeDelta plus the anchored span).
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    // Sets the size along one axis keeping the anchors (changes sizeDelta).
    void SetWidth(float w);
    void SetHeight(float h);

    // The rectangle in local space (pivot at the origin).
    Rect rect() const;
    // The parent's local rectangle (zero-size at the origin for a non-rect parent).
    Rect parentRect() const;
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The axis-aligned bounds of the world corners (screen pixels under a
    // screen-space canvas).
    Rect worldRect() const;
    // True when the world point lies inside the (possibly rotated) rectangle.
    bool ContainsWorldPoint(Vector2 worldPoint) const;

    // Anchors and pivot to one of nine places of the parent (the current size
    // kept, anchoredPosition zero).
    void AnchorTo(Align a);
    // Stretches over the parent with margins (left, bottom, right, top).
    void Stretch(float left, float bottom, float right, float top);
    void Stretch(float margin = 0.0f) { Stretch(margin, margin, margin, margin); }

    // The RectTransform of obj's transform, nullptr when it has none.
    static RectTransform* Of(const Transform* t);

  protected:
    void CopyFrom(const Transform& other) override;

  private:
    // Applies a change of this rect while every descendant RectTransform keeps
    // its anchoredPosition.
    template <typename F>
    void ChangeRect(F&& change);
    Vector2 AnchorOffset() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine::ui
