#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

// A polyline through points, its width running from startWidth to endWidth
// (times widthMultiplier) and its colour along the colour gradient, from
// the first point (0) to the last (1) by length. Points are world
// positions, or local to the transform when useWorldSpace is off.
class LineRenderer : public Renderer {
  public:
    LineRenderer() = default;

    int positionCount() const { return static_cast<int>(points_.size()); }
    // Grows with zero points or drops the tail; negative counts count as 0.
    void SetPositionCount(int n);
    // Out-of-range indexes are logged and ignored (read as zero).
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> points) { points_ = std::move(points); }
    const std::vector<Vector3>& positions() const { return points_; }
    // The points in world space.
    std::vector<Vector3> WorldPositions() const;

    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool v) { useWorldSpace_ = v; }
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float w) { widthMultiplier_ = w; }
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    // Width at t (0 first point, 1 last), multiplier included.
    float WidthAt(float t) const;

    const Gradient& colorGradient() const { return gradient_; }
    void SetColorGradient(Gradient g) { gradient_ = std::move(g); }
    // The gradient's ends; setting one keeps the other end's key.
    Color startColor() const { return gradient_.Evaluate(0.0f); }
    Color endColor() const { return gradient_.Evaluate(1.0f); }
    void SetStartColor(Color c);
    void SetEndColor(Color c);

    Bounds bounds() const override;

  private:
    std::vector<Vector3> points_;
    bool useWorldSpace_ = true;
    float widthMultiplier_ = 1.0f;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    Gradient gradient_;
};

}  // namespace engine
