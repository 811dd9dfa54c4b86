#pragma once

#include <deque>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

// A streak behind a moving object: after each frame's updates (LateUpdate)
// it records the object's world position when it moved at least
// minVertexDistance since the last point, and forgets points older than
// time seconds (scaled game time). The drawn line runs from the object
// (gradient and width at 0) to the oldest point (at 1).
class TrailRenderer : public Renderer {
  public:
    struct Point {
        Vector3 position;
        double born = 0.0;
    };

    TrailRenderer() = default;

    // Seconds a point lives (negative counts as 0).
    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds < 0.0f ? 0.0f : seconds; }
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
    // While off, no points are added (the old ones still fade out).
    bool emitting() const { return emitting_; }
    void SetEmitting(bool v) { emitting_ = v; }
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float w) { widthMultiplier_ = w; }
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    const Gradient& colorGradient() const { return gradient_; }
    void SetColorGradient(Gradient g) { gradient_ = std::move(g); }

    // Forgets every point (a pooled object put somewhere else draws no streak from its old place).
    void Clear() { points_.clear(); }
    // Recorded points, oldest first.
    const std::deque<Point>& points() const { return points_; }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // What is drawn: the object's position, then the points from newest to oldest.
    std::vector<Vector3> DrawnPositions() const;

    Bounds bounds() const override;

  protected:
    void LateUpdate() override;

  private:
    void Expire(double now);

    float time_ = 5.0f;
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
    float widthMultiplier_ = 1.0f;
    float startWidth_ = 1.0f;
    float endWidth_ = 0.0f;
    Gradient gradient_;
    std::deque<Point> points_;
};

}  // namespace engine
