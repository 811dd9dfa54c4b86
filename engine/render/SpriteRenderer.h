#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

namespace engine {

// A sprite in the world, by name (SpriteAtlas), centred on its transform.
// Its drawn size is an explicit size when set, else the art's native size at
// 100 pixels per unit, else one unit square; the transform's scale applies
// on top. Without art a backend draws a shape in a colour derived from the
// name, labelled with the name.
class SpriteRenderer : public Renderer {
  public:
    SpriteRenderer() = default;

    const std::string& sprite() const { return sprite_; }
    // An empty name draws nothing. Copied into the kept name, so a pooled
    // renderer's next sprite allocates nothing.
    void SetSprite(std::string_view name) { sprite_.assign(name.data(), name.size()); }

    const Color& color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool v) { flipX_ = v; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool v) { flipY_ = v; }

    // Size in world units before the transform's scale.
    Vector2 size() const;
    // Fixes the size (sliced and tiled sprites); a size of zero goes back to the native one.
    void SetSize(Vector2 worldSize) { size_ = worldSize; }

    // The rotated, scaled sprite's axis-aligned box.
    Bounds bounds() const override;

  private:
    std::string sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    Vector2 size_;
};

}  // namespace engine
