/*
 * Holds the points, widths and colour gradient of a line and derives world positions, widths and
 * bounds from them. Index access is checked against the current count, so SetPositionCount has to
 * come before SetPosition. The end colour setters rebuild the gradient through WithEnd instead of
 * editing it in place.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

void LineRenderer::SetPositionCount(int n) {
    points_.resize(static_cast<std::size_t>(n < 0 ? 0 : n));
}

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index < 0 || index >= positionCount()) {
        LogError(fmt::format("LineRenderer '{}': SetPosition index {} out of range 0..{}", name(), index,
                             positionCount() - 1));
        return;
    }
    points_[static_cast<std::size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        LogError(fmt::format("LineRenderer '{}': GetPosition index {} out of range 0..{}", name(), index,
                             positionCount() - 1));
        return {};
    }
    return points_[static_cast<std::size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace_) return points_;
    std::vector<Vector3> out;
    out.reserve(points_.size());
    for (const Vector3& p : points_) out.push_back(transform()->TransformPoint(p));
    return out;
}

float LineRenderer::WidthAt(float t) const {
    return Mathf::Lerp(startWidth_, endWidth_, t) * widthMultiplier_;
}

namespace {
// Replaces the colour and alpha keys at one end (t 0 or 1), keeping the others.
Gradient WithEnd(const Gradient& g, float t, Color c) {
    auto colors = g.colorKeys();
    auto alphas = g.alphaKeys();
    // Both ends are seeded with white, as a lone key would be held flat and recolour the whole
    // line.
    if (colors.empty()) colors = {{Color::white(), 0.0f}, {Color::white(), 1.0f}};
    if (alphas.empty()) alphas = {{1.0f, 0.0f}, {1.0f, 1.0f}};
    // Gradient keeps its keys sorted, so the front and back are the only candidates for the end
    // key.
    auto& ck = t == 0.0f ? colors.front() : colors.back();
    // Only a key exactly at the end is overwritten. If the first key sits at 0.3, setting the
    // start adds one at 0 and leaves 0.3 alone.
    if (ck.time == t) {
        ck.color = c.WithAlpha(1.0f);
    } else {
        colors.insert(t == 0.0f ? colors.begin() : colors.end(), {c.WithAlpha(1.0f), t});
    }
    auto& ak = t == 0.0f ? alphas.front() : alphas.back();
    if (ak.time == t) {
        ak.alpha = c.a;
    } else {
        alphas.insert(t == 0.0f ? alphas.begin() : alphas.end(), {c.a, t});
    }
    Gradient out;
    out.SetKeys(std::move(colors), std::move(alphas));
    return out;
}
}  // namespace

void LineRenderer::SetStartColor(Color c) {
    gradient_ = WithEnd(gradient_, 0.0f, c);
}

void LineRenderer::SetEndColor(Color c) {
    gradient_ = WithEnd(gradient_, 1.0f, c);
}

Bounds LineRenderer::bounds() const {
    auto pts = WorldPositions();
    if (pts.empty()) return Renderer::bounds();
    // Starts at a real point, since a default box could pull the origin in.
    Bounds b(pts.front(), Vector3::zero());
    for (const Vector3& p : pts) b.Encapsulate(p);
    // The wider end pads the whole line: widths 1 and 3 with multiplier 2 add 6 to x and y.
    float w = std::max(startWidth_, endWidth_) * widthMultiplier_;
    b.size = b.size + Vector3(w, w, 0);
    return b;
}

}  // namespace engine
