#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/SpriteTextures.h"
#include "engine/sdl/TextLayout.h"
#include "engine/sdl/TextTextures.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/Rect.h"

struct SDL_Renderer;

namespace engine {
class Camera;
class Renderer;
class SpriteRenderer;
class LineRenderer;
class TrailRenderer;
class ParticleSystem;
class SkeletonAnimation;
class Gradient;
namespace ui {
class Image;
class Text;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace engine::sdl {

// Draws one frame of the running application on an SDL renderer: the
// camera's background, then world renderers and camera/world-space canvases
// by sorting layer, sorting order, distance (farther first) and enable
// order, then screen-overlay canvases in their sorting order on top. The
// view is the main camera's (else the first camera, else a size-5 camera
// at the origin). Art comes from SpriteAtlas regions: animated frames by
// game time, sliced images by their 9-slice border, tiled ones repeated at
// their native size. A sprite or image without art is a shape in a colour
// derived from its name (when untinted) with its name as a small label.
class FrameRenderer {
  public:
    explicit FrameRenderer(SDL_Renderer* renderer);
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Draws onto the renderer's target of width x height pixels (the screen size).
    void Draw(int width, int height);

    // The stand-in colour of art that is missing: a hue from the name.
    static Color StandInColor(std::string_view name);

    // Where a camera (or the default view) puts world points on the target.
    struct View {
        Vector3 position{0.0f, 0.0f, -10.0f};
        Quaternion inverseRotation;
        float halfHeight = 5.0f;
        float halfWidth = 5.0f;
        ui::Rect pixelRect;
        float targetHeight = 0.0f;
        Color background = Color::FromRGBA(0x314D79FF);
        SDL_FPoint Project(Vector3 world) const;
        float Depth(Vector3 world) const;
    };

  private:
    // Maps a UI element's world points to the target.
    struct Mapping {
        const View* view = nullptr;  // null: screen space
        float targetHeight = 0.0f;
        SDL_FPoint operator()(Vector3 p) const;
    };
    // A rect's local space as an affine frame, for cheap interior points.
    struct RectFrame {
        Vector3 origin, ax, ay;
        ui::Rect rect;
        Vector3 At(float x, float y) const { return origin + ax * (x - rect.x) + ay * (y - rect.y); }
    };

    View ViewOf(const Camera* cam) const;
    void DrawRenderer(Renderer* r, const View& v);
    void DrawSprite(SpriteRenderer* sr, const View& v);
    void DrawPolyline(const std::vector<Vector3>& points, float startWidth, float endWidth, const Gradient& g,
                      Color tint, const View& v);
    void DrawParticles(ParticleSystem* ps, const View& v);
    void DrawSkeleton(SkeletonAnimation* sk, const View& v);
    void DrawUnit(const std::vector<ui::DrawItem>& items, std::size_t begin, std::size_t end,
                  const View& main);
    void DrawItem(const ui::DrawItem& item, const Mapping& map);
    // The immediate-mode developer overlays of the frame, over everything.
    void DrawDebugGui();
    void DrawImage(ui::Image* img, const ui::DrawItem& item, const RectFrame& f, const Mapping& map);
    void DrawText(ui::Text* text, const ui::DrawItem& item, const RectFrame& f, const Mapping& map);
    void DrawStandIn(const SDL_FPoint q[4], Color fill, const std::string& label);
    // A frame's texture coordinates within its image.
    static SDL_FRect UvRect(const SpriteTextures::Tex& tex, const SpriteAtlas::PixelRect& frame);
    // Repeats the frame over an area (local units, y up) in tiles of `tile`; `at` maps local points.
    void TileQuads(const SpriteTextures::Tex& tex, const SpriteAtlas::PixelRect& frame, const ui::Rect& area,
                   Vector2 tile, const std::function<SDL_FPoint(float, float)>& at, Color tint);
    void DrawLabel(const std::string& text, SDL_FPoint centre, float maxHeight, Color fill);
    void FillQuad(const SDL_FPoint q[4], Color c);
    // All four corners beyond one edge of the target (nothing of it shows).
    bool Offscreen(const SDL_FPoint q[4]) const;
    void SetItemClip(const ui::DrawItem& item, const Mapping& map, const ui::Rect* extra, const RectFrame* f);

    SDL_Renderer* renderer_;
    Painter paint_;
    TextTextures text_;
    SpriteTextures sprites_;
    int width_ = 0;
    int height_ = 0;

    struct CachedText {
        std::uint64_t version = 0;
        float w = 0, h = 0, ppu = 0;
        TextBlock block;
        std::uint64_t lastUsed = 0;
    };
    std::unordered_map<int, CachedText> layouts_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
