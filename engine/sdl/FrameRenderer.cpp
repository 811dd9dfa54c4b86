/*
 * Draws one frame through SDL: world renderers and canvases first, then overlay canvases, then the
 * debug GUI. Draw builds a View from the camera, sorts renderers and canvas units into one
 * back-to-front list, and hands each entry to a method for its type. Those methods turn world or
 * layout points into target pixels with y down, and pass quads and triangles to paint_. Sprites
 * without a texture get a labelled box coloured from their name. Draw must run first in each
 * frame, because the target size and frame counter it stores are read by the other methods.
 */
#include "engine/sdl/FrameRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace engine::sdl {

namespace {
// Corner order is top-left, top-right, bottom-right, bottom-left. The q arrays of textured quads
// follow the same order, so a quad listed differently would show its texture turned or mirrored.
constexpr SDL_FPoint kQuadUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

bool NearlyWhite(Color c) {
    return c.r > 0.99f && c.g > 0.99f && c.b > 0.99f;
}

float Luminance(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// The point where a ray from p (inside r) along angle (radians) leaves r.
Vector2 RayToRect(Vector2 p, float angle, const ui::Rect& r) {
    const float dx = std::cos(angle), dy = std::sin(angle);
    // Takes the smallest distance to any edge the ray is heading for. The 1e-6 threshold matters
    // when p lies on an edge: at 180 degrees the float sine is about -9e-8 instead of 0, and
    // without the threshold a pivot on the bottom edge would hit that edge at distance 0,
    // flattening the slice.
    float t = std::numeric_limits<float>::infinity();
    if (dx > 1e-6f) t = std::min(t, (r.xMax() - p.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.xMin() - p.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.yMax() - p.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.yMin() - p.y) / dy);
    // No edge ahead leaves t infinite, and a point slightly outside can make it negative; both
    // fall back to p itself.
    if (!std::isfinite(t) || t < 0.0f) t = 0.0f;
    return {p.x + dx * t, p.y + dy * t};
}
}  // namespace

// ---- views -------------------------------------------------------------

SDL_FPoint FrameRenderer::View::Project(Vector3 world) const {
    // Orthographic: local.z is not used, so distance never changes size. With halfWidth 8, a local
    // x of 4 gives vx = (0.5 + 1) * 0.5 = 0.75, which is pixel 600 in an 800 wide pixelRect
    // starting at 0. The y is subtracted from targetHeight because pixelRect counts up from the
    // bottom while SDL counts down from the top.
    const Vector3 local = inverseRotation * (world - position);
    const float vx = (local.x / halfWidth + 1.0f) * 0.5f;
    const float vy = (local.y / halfHeight + 1.0f) * 0.5f;
    return {pixelRect.x + vx * pixelRect.width, targetHeight - (pixelRect.y + vy * pixelRect.height)};
}

// Distance along the camera's forward axis. Draw sorts larger values first, so they end up behind.
float FrameRenderer::View::Depth(Vector3 world) const {
    return (inverseRotation * (world - position)).z;
}

SDL_FPoint FrameRenderer::Mapping::operator()(Vector3 p) const {
    // Without a view the point is already in target pixels with y up, and only the flip is needed.
    if (view) return view->Project(p);
    return {p.x, targetHeight - p.y};
}

FrameRenderer::View FrameRenderer::ViewOf(const Camera* cam) const {
    View v;
    v.targetHeight = static_cast<float>(height_);
    if (cam) {
        v.position = cam->transform()->position();
        v.inverseRotation = Quaternion::Inverse(cam->transform()->rotation());
        v.halfHeight = cam->orthographicSize();
        v.halfWidth = cam->orthographicSize() * cam->aspect();
        v.pixelRect = cam->pixelRect();
        v.background = cam->backgroundColor();
    } else {
        v.pixelRect = ui::Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_));
        // With no camera the default halfHeight stays and the width follows the target's aspect,
        // so units remain square. A height of 0 counts as aspect 1 to avoid dividing by zero.
        v.halfWidth = v.halfHeight * (height_ > 0 ? static_cast<float>(width_) / height_ : 1.0f);
    }
    return v;
}

FrameRenderer::FrameRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), paint_(renderer), text_(renderer), sprites_(renderer) {}

Color FrameRenderer::StandInColor(std::string_view name) {
    // FNV-1a hash of the name, so the same name gets the same colour in every run. The hash picks
    // only the hue; saturation and value are fixed, which keeps every channel between 0.3825 and
    // 0.85.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // Hue in sixths of the colour circle, from 0 up to just below 6. A remainder of 90 gives 1.5,
    // so case 1 applies with x = c / 2, and the result is about (0.62, 0.85, 0.38).
    const float hue = static_cast<float>(h % 360u) / 60.0f;
    const float s = 0.55f, v = 0.85f;
    const float c = v * s;
    const float x = c * (1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    const float m = v - c;
    return {r + m, g + m, b + m, 1.0f};
}

// ---- the frame ---------------------------------------------------------

void FrameRenderer::Draw(int width, int height) {
    width_ = width;
    height_ = height;
    ++frame_;
    paint_.SetClip(nullptr);

    const Camera* cam = Camera::main();
    // Without a main camera the first existing one is used; with none at all, ViewOf(nullptr)
    // supplies a view over the whole target.
    if (!cam && !Camera::allCameras().empty()) cam = Camera::allCameras().front();
    const View main = ViewOf(cam);
    const SDL_Color bg = Painter::ToSdl(main.background.WithAlpha(1.0f));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);

    const std::vector<ui::DrawItem> items = ui::Canvas::CollectDrawList();
    struct Entry {
        int layer;
        int order;
        float depth;
        std::uint64_t serial;
        Renderer* renderer;
        std::size_t begin, end;  // a canvas unit's items
    };
    std::vector<Entry> world;
    std::vector<std::pair<std::size_t, std::size_t>> overlay;
    for (Renderer* r : Renderer::All()) {
        if (!r->isActiveAndEnabled() || r->gameObject()->IsDestroyRequested()) continue;
        world.push_back({ui::Canvas::SortingLayerIndex(r->sortingLayerName()), r->sortingOrder(),
                         main.Depth(r->transform()->position()), r->enableSerial(), r, 0, 0});
    }
    // Groups neighbouring items that share a unit into the range [i, j). Only adjacent items are
    // joined, so a unit that came back later in the list would form a second group.
    for (std::size_t i = 0; i < items.size();) {
        std::size_t j = i;
        while (j < items.size() && items[j].unit == items[i].unit) ++j;
        ui::Canvas* unit = items[i].unit;
        const ui::Canvas* root = unit ? unit->rootCanvas() : nullptr;
        const ui::RenderMode mode = root ? root->renderMode() : ui::RenderMode::ScreenSpaceOverlay;
        // Overlay groups skip the sort: they keep their collected order and are drawn after
        // everything in world. Items without a unit are treated the same way.
        if (!unit || mode == ui::RenderMode::ScreenSpaceOverlay) {
            overlay.emplace_back(i, j);
        } else {
            // A camera canvas sits at its plane, behind the sprites of its layer and order.
            const float depth = mode == ui::RenderMode::WorldSpace ? main.Depth(unit->transform()->position())
                                                                   : std::numeric_limits<float>::max();
            world.push_back({ui::Canvas::SortingLayerIndex(unit->sortingLayerName()), unit->sortingOrder(),
                             depth, 0, nullptr, i, j});
        }
        i = j;
    }
    // Back to front: layer, then order, then the larger depth first, then the older enable serial.
    // Canvas entries carry serial 0, so on an exact depth tie they go before renderers with a
    // higher serial. The stable sort keeps canvases that tie with each other in collected order.
    std::stable_sort(world.begin(), world.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.serial < b.serial;
    });
    for (const Entry& e : world) {
        if (e.renderer)
            DrawRenderer(e.renderer, main);
        else
            DrawUnit(items, e.begin, e.end, main);
    }
    for (auto [b, e] : overlay) DrawUnit(items, b, e, main);
    paint_.SetClip(nullptr);
    // DrawDebugGui draws directly on renderer_, so whatever paint_ still holds has to go out first
    // or it would cover the overlay. EndFrame waits until after DrawDebugGui because that still
    // fetches label textures from text_.
    paint_.Flush();
    DrawDebugGui();
    text_.EndFrame();
    // Layouts are keyed by instance id and nothing else here removes those of destroyed texts.
    // Past 4096 entries, those unused for more than 120 frames go: at frame 500 an entry last used
    // at 379 is dropped and one from 380 stays. The map can remain above 4096 if its entries are
    // recent.
    if (layouts_.size() > 4096)
        std::erase_if(layouts_, [this](const auto& kv) { return frame_ - kv.second.lastUsed > 120; });
}

// ---- world renderers ---------------------------------------------------

void FrameRenderer::DrawRenderer(Renderer* r, const View& v) {
    paint_.SetClip(nullptr);
    if (auto* sr = dynamic_cast<SpriteRenderer*>(r)) return DrawSprite(sr, v);
    if (auto* lr = dynamic_cast<LineRenderer*>(r)) {
        return DrawPolyline(lr->WorldPositions(), lr->startWidth() * lr->widthMultiplier(),
                            lr->endWidth() * lr->widthMultiplier(), lr->colorGradient(), r->materialTint(),
                            v);
    }
    if (auto* tr = dynamic_cast<TrailRenderer*>(r)) {
        return DrawPolyline(tr->DrawnPositions(), tr->startWidth() * tr->widthMultiplier(),
                            tr->endWidth() * tr->widthMultiplier(), tr->colorGradient(), r->materialTint(),
                            v);
    }
    if (auto* ps = dynamic_cast<ParticleSystem*>(r)) return DrawParticles(ps, v);
    if (auto* sk = dynamic_cast<SkeletonAnimation*>(r)) return DrawSkeleton(sk, v);
}

bool FrameRenderer::Offscreen(const SDL_FPoint q[4]) const {
    // Rejects a quad only when all four corners lie beyond the same edge. A large quad whose
    // corners are all outside but on different sides may cross the target, so it is kept.
    auto all = [&](auto pred) { return pred(q[0]) && pred(q[1]) && pred(q[2]) && pred(q[3]); };
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    return all([](SDL_FPoint p) { return p.x < 0; }) || all([w](SDL_FPoint p) { return p.x > w; }) ||
           all([](SDL_FPoint p) { return p.y < 0; }) || all([h](SDL_FPoint p) { return p.y > h; });
}

void FrameRenderer::FillQuad(const SDL_FPoint q[4], Color c) {
    paint_.Quad(nullptr, q, c, kQuadUv);
}

void FrameRenderer::DrawSprite(SpriteRenderer* sr, const View& v) {
    if (sr->sprite().empty()) return;
    const Transform* t = sr->transform();
    const Vector2 half = sr->size() * 0.5f;
    // Corners clockwise from the top-left, as the texture's uv run.
    const SDL_FPoint q[4] = {v.Project(t->TransformPoint({-half.x, half.y, 0})),
                             v.Project(t->TransformPoint({half.x, half.y, 0})),
                             v.Project(t->TransformPoint({half.x, -half.y, 0})),
                             v.Project(t->TransformPoint({-half.x, -half.y, 0}))};
    // Tested before the texture lookup, so sprites out of view cost only their four projections.
    if (Offscreen(q)) return;
    const Color tint = sr->color() * sr->materialTint();
    if (const SpriteTextures::Tex* tex = sprites_.Get(sr->sprite())) {
        const SpriteAtlas::PixelRect& fr = tex->art.FrameAt(Time::time());
        if (tex->art.tiled) {
            // Repeats at its native size over the sprite's drawn size, from the top-left corner.
            const Vector2 tile =
                Vector2(static_cast<float>(fr.w), static_cast<float>(fr.h)) / SpriteAtlas::kPixelsPerUnit;
            TileQuads(
                *tex, fr, ui::Rect(-half.x, -half.y, half.x * 2, half.y * 2), tile,
                [&](float x, float y) {
                    return v.Project(t->TransformPoint({x, y, 0}));
                },
                tint);
            return;
        }
        const SDL_FRect uvr = UvRect(*tex, fr);
        // Flipping swaps the ends of the uv range and leaves the corners alone, so the sprite's
        // place and the corner order stay the same.
        const float u0 = sr->flipX() ? uvr.x + uvr.w : uvr.x, u1 = sr->flipX() ? uvr.x : uvr.x + uvr.w;
        const float v0 = sr->flipY() ? uvr.y + uvr.h : uvr.y, v1 = sr->flipY() ? uvr.y : uvr.y + uvr.h;
        const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        paint_.Quad(tex->texture, q, tint, uv);
        return;
    }
    // A white tint says nothing about the sprite, so the name's colour replaces it; any other tint
    // is kept as the fill. The tint's alpha is used either way, so fades still show.
    const Color fill = NearlyWhite(tint) ? StandInColor(sr->sprite()).WithAlpha(tint.a) : tint;
    DrawStandIn(q, fill, sr->sprite());
}

SDL_FRect FrameRenderer::UvRect(const SpriteTextures::Tex& tex, const SpriteAtlas::PixelRect& r) {
    // The frame's pixel rectangle as fractions of the texture. A 32x32 frame at (64, 0) in a
    // 128x64 texture gives {0.5, 0, 0.25, 0.5}. The minimum of 1 avoids dividing by a zero size.
    const float w = static_cast<float>(std::max(1, tex.width)),
                h = static_cast<float>(std::max(1, tex.height));
    return {r.x / w, r.y / h, r.w / w, r.h / h};
}

// Covers area with copies of frame. The area and tile sizes share the caller's units, and at turns
// a point in those units into target pixels, so sprites and UI images can use the same loop.
void FrameRenderer::TileQuads(const SpriteTextures::Tex& tex, const SpriteAtlas::PixelRect& frame,
                              const ui::Rect& area, Vector2 tile,
                              const std::function<SDL_FPoint(float, float)>& at, Color tint) {
    // Written as a negated comparison so that a NaN tile size is refused along with zero and
    // negative ones.
    if (!(tile.x > 0.0f) || !(tile.y > 0.0f) || area.width <= 0.0f || area.height <= 0.0f) return;
    // A bound on the tiles drawn: a tiny tile over a huge area would flood the frame.
    constexpr int kMaxTiles = 4096;
    const int nx = static_cast<int>(std::ceil(area.width / tile.x)),
              ny = static_cast<int>(std::ceil(area.height / tile.y));
    // Too many tiles are replaced by a 64 by 64 grid, exactly kMaxTiles, with the art stretched to
    // fit. A 200x100 area with 1x1 tiles would need 20000, so the tile becomes 3.125 x 1.5625. The
    // product is taken in long long so that it can't overflow int.
    if (static_cast<long long>(nx) * ny > kMaxTiles) tile = {area.width / 64.0f, area.height / 64.0f};
    const SDL_FRect uvr = UvRect(tex, frame);
    // Rows run down from the top edge, columns right from the left edge; the last ones are cut.
    for (float top = area.yMax(); top > area.yMin() + 1e-5f; top -= tile.y) {
        const float bottom = std::max(area.yMin(), top - tile.y);
        const float fv = (top - bottom) / tile.y;
        for (float left = area.xMin(); left < area.xMax() - 1e-5f; left += tile.x) {
            const float right = std::min(area.xMax(), left + tile.x);
            // The share of the tile that fits, which also cuts the uv so the art is cropped, not
            // squeezed. With width 2.5 and tile 1, the third column gets fu = 0.5 and shows the
            // left half of the art.
            const float fu = (right - left) / tile.x;
            const SDL_FPoint q[4] = {at(left, top), at(right, top), at(right, bottom), at(left, bottom)};
            const SDL_FPoint uv[4] = {{uvr.x, uvr.y},
                                      {uvr.x + uvr.w * fu, uvr.y},
                                      {uvr.x + uvr.w * fu, uvr.y + uvr.h * fv},
                                      {uvr.x, uvr.y + uvr.h * fv}};
            paint_.Quad(tex.texture, q, tint, uv);
        }
    }
}

void FrameRenderer::DrawStandIn(const SDL_FPoint q[4], Color fill, const std::string& label) {
    // A darker rim, the fill inset by a pixel and a half, the name on top.
    const Color rim = Color(fill.r * 0.55f, fill.g * 0.55f, fill.b * 0.55f, fill.a);
    FillQuad(q, rim);
    SDL_FPoint c{(q[0].x + q[1].x + q[2].x + q[3].x) * 0.25f, (q[0].y + q[1].y + q[2].y + q[3].y) * 0.25f};
    SDL_FPoint in[4];
    for (int i = 0; i < 4; ++i) {
        const float dx = c.x - q[i].x, dy = c.y - q[i].y;
        const float len = std::sqrt(dx * dx + dy * dy);
        // Moves each corner 1.5 pixels towards the centre: at a distance of 10, k is 0.15. Corners
        // within 3 pixels of the centre stay put, so in a tiny box the fill covers the rim instead
        // of turning inside out.
        const float k = len > 3.0f ? 1.5f / len : 0.0f;
        in[i] = {q[i].x + dx * k, q[i].y + dy * k};
    }
    FillQuad(in, fill);
    if (label.empty()) return;
    // The shorter of the left and top sides, measured along the sides so that a rotated box gives
    // the same result. DrawLabel uses it to choose the text size.
    const float h =
        std::min(std::hypot(q[3].x - q[0].x, q[3].y - q[0].y), std::hypot(q[1].x - q[0].x, q[1].y - q[0].y));
    DrawLabel(label, c, h, fill);
}

void FrameRenderer::DrawLabel(const std::string& text, SDL_FPoint centre, float maxHeight, Color fill) {
    // Boxes under 12 pixels or nearly transparent ones get no label. The text stays upright even
    // on a rotated box, and its width is not fitted to the box.
    if (maxHeight < 12.0f || fill.a <= 0.05f) return;
    // A height of 20 gives 7, raised to 9; 30 gives 10.5, cut to 10; from 40 up it is 14.
    const int px = static_cast<int>(std::clamp(maxHeight * 0.35f, 9.0f, 14.0f));
    TTF_Font* font = FontLibrary::Instance().Primary("", px, false, false);
    const bool dark = Luminance(fill) > 0.55f;
    const TextTextures::Tex* tex = text_.Get(font, text, dark ? 0x000000u : 0xFFFFFFu);
    if (!tex) return;
    const Color ink = Color::white().WithAlpha(fill.a);  // the colour is in the texture
    const float w = static_cast<float>(tex->width), h = static_cast<float>(tex->height);
    const SDL_FPoint q[4] = {{centre.x - w * 0.5f, centre.y - h * 0.5f},
                             {centre.x + w * 0.5f, centre.y - h * 0.5f},
                             {centre.x + w * 0.5f, centre.y + h * 0.5f},
                             {centre.x - w * 0.5f, centre.y + h * 0.5f}};
    paint_.Quad(tex->texture, q, ink, kQuadUv);
}

void FrameRenderer::DrawPolyline(const std::vector<Vector3>& pts, float startWidth, float endWidth,
                                 const Gradient& g, Color tint, const View& v) {
    if (pts.size() < 2) return;
    // Running length at each point, so width and colour follow the distance travelled and not the
    // point index. Points at 0, 1 and 4 put the middle one at 0.25; with widths 2 to 0 it is 1.5
    // wide there, or 0.75 to each side.
    std::vector<float> along(pts.size(), 0.0f);
    for (std::size_t i = 1; i < pts.size(); ++i)
        along[i] = along[i - 1] + Vector3::Distance(pts[i - 1], pts[i]);
    const float total = along.back();
    // All points in one place would make the divisions by total below meaningless.
    if (total <= 0.0f) return;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const Vector3 a = pts[i], b = pts[i + 1];
        Vector3 d = b - a;
        // The side direction lies in the world's xy plane, so z is dropped before normalising. A
        // segment that runs only along z has no such direction and is skipped, though its length
        // still counts in along.
        d.z = 0.0f;
        d = d.normalized();
        if (d == Vector3::zero()) continue;
        const Vector3 n(-d.y, d.x, 0.0f);
        const float ta = along[i] / total, tb = along[i + 1] / total;
        const float wa = Mathf::Lerp(startWidth, endWidth, ta) * 0.5f;
        const float wb = Mathf::Lerp(startWidth, endWidth, tb) * 0.5f;
        const SDL_FPoint q[4] = {v.Project(a + n * wa), v.Project(b + n * wb), v.Project(b - n * wb),
                                 v.Project(a - n * wa)};
        const Color ca = g.Evaluate(ta) * tint, cb = g.Evaluate(tb) * tint;
        // Same order as q: start, end, end, start. The colour therefore blends along the segment
        // and not across it.
        const Color colors[4] = {ca, cb, cb, ca};
        paint_.Quad(nullptr, q, colors, kQuadUv);
    }
}

// Each particle is an untextured square of side p.size, aligned to the world's axes; the
// particle's position comes from ps, and no rotation is applied.
void FrameRenderer::DrawParticles(ParticleSystem* ps, const View& v) {
    const Color tint = ps->materialTint();
    for (const ParticleSystem::Particle& p : ps->particles()) {
        const Vector3 c = ps->WorldPosition(p);
        const float h = p.size * 0.5f;
        const SDL_FPoint q[4] = {v.Project(c + Vector3(-h, h, 0)), v.Project(c + Vector3(h, h, 0)),
                                 v.Project(c + Vector3(h, -h, 0)), v.Project(c + Vector3(-h, -h, 0))};
        FillQuad(q, p.color * tint);
    }
}

void FrameRenderer::DrawSkeleton(SkeletonAnimation* sk, const View& v) {
    const Transform* t = sk->transform();
    const Vector2 half = sk->size() * 0.5f;
    const SDL_FPoint q[4] = {v.Project(t->TransformPoint({-half.x, half.y, 0})),
                             v.Project(t->TransformPoint({half.x, half.y, 0})),
                             v.Project(t->TransformPoint({half.x, -half.y, 0})),
                             v.Project(t->TransformPoint({-half.x, -half.y, 0}))};
    std::string label = sk->skeletonData() ? sk->skeletonData()->name() : sk->name();
    // The animation on track 0 joins the label before the colour is hashed from it, so the box
    // changes colour as well as text when the animation changes.
    if (auto e = sk->state().GetCurrent(0)) label += ": " + e->animationName();
    DrawStandIn(q, StandInColor(label).WithAlpha(sk->materialTint().a), label);
}

// ---- canvases ----------------------------------------------------------

void FrameRenderer::DrawUnit(const std::vector<ui::DrawItem>& items, std::size_t begin, std::size_t end,
                             const View& main) {
    // Needs a non-empty range whose items share one unit, as Draw's grouping supplies; only the
    // first item is asked for its canvas.
    ui::Canvas* unit = items[begin].unit;
    const ui::Canvas* root = unit ? unit->rootCanvas() : nullptr;
    Mapping map;
    map.targetHeight = static_cast<float>(height_);
    // Declared outside the branch because map.view points to it during the whole item loop. Only
    // world space canvases need a view, from their own camera or else the main one; other modes
    // already work in target pixels.
    View own;
    if (root && root->renderMode() == ui::RenderMode::WorldSpace) {
        const auto* cam = dynamic_cast<const Camera*>(root->worldCamera());
        own = cam ? ViewOf(cam) : main;
        map.view = &own;
    }
    for (std::size_t i = begin; i < end; ++i) DrawItem(items[i], map);
    paint_.SetClip(nullptr);
}

// Sets the clip to the overlap of the item's own clip rectangle and an optional extra one given in
// the frame f. With neither, clipping is switched off, so nothing carries over from the item
// before.
void FrameRenderer::SetItemClip(const ui::DrawItem& item, const Mapping& map, const ui::Rect* extra,
                                const RectFrame* f) {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    auto add = [&](float ax, float ay, float bx, float by) {
        // The first box is taken as it is, since intersecting it with the initial zeros would
        // leave nothing. Later ones shrink it: x from 0 to 100 with 50 to 200 gives 50 to 100.
        if (!any) {
            x0 = ax, y0 = ay, x1 = bx, y1 = by;
            any = true;
        } else {
            x0 = std::max(x0, ax), y0 = std::max(y0, ay), x1 = std::min(x1, bx), y1 = std::min(y1, by);
        }
    };
    auto screenBox = [&](Vector3 a, Vector3 b) {
        const SDL_FPoint p = map(a), q = map(b);
        // The y flip in map swaps top and bottom, so the corners are put back in order here.
        add(std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y));
    };
    if (item.clipped)
        screenBox({item.clipRect.xMin(), item.clipRect.yMin(), 0},
                  {item.clipRect.xMax(), item.clipRect.yMax(), 0});
    if (extra && f) screenBox(f->At(extra->xMin(), extra->yMin()), f->At(extra->xMax(), extra->yMax()));
    if (!any) {
        paint_.SetClip(nullptr);
        return;
    }
    // Rounds outwards so that partly covered edge pixels are kept. Boxes that don't overlap would
    // give a negative size, which becomes 0.
    SDL_Rect r{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
    r.w = std::max(0, static_cast<int>(std::ceil(x1)) - r.x);
    r.h = std::max(0, static_cast<int>(std::ceil(y1)) - r.y);
    paint_.SetClip(&r);
}

void FrameRenderer::DrawItem(const ui::DrawItem& item, const Mapping& map) {
    ui::Graphic* g = item.graphic;
    ui::RectTransform* rt = g ? g->rectTransform() : nullptr;
    if (!rt || item.alpha <= 0.0f) return;
    // An affine frame for the rect: the world position of its lower-left corner and the world
    // steps for one layout unit in x and in y. Under a scale of 2 without rotation, ax is (2, 0,
    // 0).
    RectFrame f;
    f.rect = rt->rect();
    f.origin = rt->TransformPoint({f.rect.x, f.rect.y, 0});
    f.ax = rt->TransformPoint({f.rect.x + 1.0f, f.rect.y, 0}) - f.origin;
    f.ay = rt->TransformPoint({f.rect.x, f.rect.y + 1.0f, 0}) - f.origin;

    // Comes before SetItemClip because DrawText sets its own clip, which may also include the
    // text's rect.
    if (auto* text = dynamic_cast<ui::Text*>(g)) return DrawText(text, item, f, map);
    SetItemClip(item, map, nullptr, nullptr);
    if (auto* img = dynamic_cast<ui::Image*>(g)) return DrawImage(img, item, f, map);
    const ui::Rect& r = f.rect;
    const SDL_FPoint q[4] = {map(f.At(r.xMin(), r.yMax())), map(f.At(r.xMax(), r.yMax())),
                             map(f.At(r.xMax(), r.yMin())), map(f.At(r.xMin(), r.yMin()))};
    Color c = g->color();
    c.a *= item.alpha;
    if (auto* sk = dynamic_cast<SkeletonGraphic*>(g)) {
        std::string label = sk->skeletonData() ? sk->skeletonData()->name() : sk->name();
        if (auto e = sk->state().GetCurrent(0)) label += ": " + e->animationName();
        return DrawStandIn(q, StandInColor(label).WithAlpha(c.a), label);
    }
    // Any other graphic is a plain quad in its own colour.
    FillQuad(q, c);
}

void FrameRenderer::DrawImage(ui::Image* img, const ui::DrawItem& item, const RectFrame& f,
                              const Mapping& map) {
    Color color = img->color();
    color.a *= item.alpha;
    if (color.a <= 0.0f) return;
    ui::Rect r = f.rect;
    const SpriteTextures::Tex* tex = sprites_.Get(img->sprite());
    std::string label;
    if (!tex && !img->sprite().empty()) {
        if (NearlyWhite(color)) color = StandInColor(img->sprite()).WithAlpha(color.a);
        label = img->sprite();
    }
    const SpriteAtlas::PixelRect* frame = tex ? &tex->art.FrameAt(Time::time()) : nullptr;
    // Shrinks r to the art's shape and centres it; everything below uses the smaller r. A 200x100
    // rect with 64x64 art becomes 100x100, moved 50 to the right.
    if (frame && img->preserveAspect() && r.width > 0 && r.height > 0) {
        const float art = static_cast<float>(frame->w) / frame->h;
        if (r.width / r.height > art) {
            const float w = r.height * art;
            r = ui::Rect(r.x + (r.width - w) * 0.5f, r.y, w, r.height);
        } else {
            const float h = r.width / art;
            r = ui::Rect(r.x, r.y + (r.height - h) * 0.5f, r.width, h);
        }
    }
    SDL_Texture* texture = tex ? tex->texture : nullptr;
    const SDL_FRect uvr = tex ? UvRect(*tex, *frame) : SDL_FRect{0, 0, 1, 1};
    // Texture coordinates for a point in r. The rect's y runs up and the texture's v runs down,
    // hence the 1 minus. An empty side gives 0 instead of dividing by zero.
    auto uvOf = [&](float x, float y) {
        return SDL_FPoint{uvr.x + uvr.w * (r.width > 0 ? (x - r.x) / r.width : 0.0f),
                          uvr.y + uvr.h * (r.height > 0 ? 1.0f - (y - r.y) / r.height : 0.0f)};
    };
    auto at = [&](float x, float y) { return map(f.At(x, y)); };
    if (tex && img->type() == ui::Image::Type::Tiled) {
        // Tiles at the art's native size in the rect's units.
        return TileQuads(*tex, *frame, r, {static_cast<float>(frame->w), static_cast<float>(frame->h)}, at,
                         color);
    }
    const float* border = tex ? tex->art.border : nullptr;
    if (tex && img->type() == ui::Image::Type::Sliced &&
        (border[0] + border[2] > 0 || border[1] + border[3] > 0)) {
        // Nine parts: corners keep their size, edges stretch one way, the centre both; the
        // insets shrink together when the rect is smaller than the corners.
        const float kx = std::min(1.0f, r.width / std::max(1e-3f, border[0] + border[2]));
        const float ky = std::min(1.0f, r.height / std::max(1e-3f, border[1] + border[3]));
        const float xs[4] = {r.xMin(), r.xMin() + border[0] * kx, r.xMax() - border[2] * kx, r.xMax()};
        const float ys[4] = {r.yMin(), r.yMin() + border[1] * ky, r.yMax() - border[3] * ky, r.yMax()};
        const float fw = static_cast<float>(frame->w), fh = static_cast<float>(frame->h);
        // The cuts in the art use the unscaled borders: 8 pixels each side of a 32 wide frame give
        // 0, 0.25, 0.75, 1. Shrunken corners therefore still show their whole art.
        const float us[4] = {0.0f, border[0] / fw, 1.0f - border[2] / fw, 1.0f};
        const float vs[4] = {1.0f, 1.0f - border[1] / fh, border[3] / fh, 0.0f};  // from the bottom up
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                // Parts without area are skipped, such as the column of a zero border or a centre
                // squeezed out by its corners.
                if (xs[i + 1] - xs[i] <= 0.0f || ys[j + 1] - ys[j] <= 0.0f) continue;
                const SDL_FPoint q[4] = {at(xs[i], ys[j + 1]), at(xs[i + 1], ys[j + 1]), at(xs[i + 1], ys[j]),
                                         at(xs[i], ys[j])};
                auto uv = [&](int a, int b) {
                    return SDL_FPoint{uvr.x + uvr.w * us[a], uvr.y + uvr.h * vs[b]};
                };
                const SDL_FPoint t[4] = {uv(i, j + 1), uv(i + 1, j + 1), uv(i + 1, j), uv(i, j)};
                paint_.Quad(texture, q, color, t);
            }
        }
        return;
    }
    // The uv is worked out against the whole of r, so a part shows its own share of the art and a
    // filling bar uncovers the picture instead of squeezing it.
    auto quad = [&](const ui::Rect& part) {
        const SDL_FPoint q[4] = {map(f.At(part.xMin(), part.yMax())), map(f.At(part.xMax(), part.yMax())),
                                 map(f.At(part.xMax(), part.yMin())), map(f.At(part.xMin(), part.yMin()))};
        const SDL_FPoint uv[4] = {uvOf(part.xMin(), part.yMax()), uvOf(part.xMax(), part.yMax()),
                                  uvOf(part.xMax(), part.yMin()), uvOf(part.xMin(), part.yMin())};
        paint_.Quad(texture, q, color, uv);
    };

    const float fill = img->fillAmount();
    using M = ui::Image::FillMethod;
    if (img->type() != ui::Image::Type::Filled || fill >= 1.0f) {
        if (label.empty()) {
            quad(r);
        } else {
            const SDL_FPoint q[4] = {map(f.At(r.xMin(), r.yMax())), map(f.At(r.xMax(), r.yMax())),
                                     map(f.At(r.xMax(), r.yMin())), map(f.At(r.xMin(), r.yMin()))};
            DrawStandIn(q, color, label);
        }
        return;
    }
    if (fill <= 0.0f) return;
    const int origin = img->fillOrigin();
    if (img->fillMethod() == M::Horizontal) {
        const float w = r.width * fill;
        // Origin 1 fills from the right, any other value from the left. With width 200 and fill
        // 0.25, the strip is 50 wide and starts at 150 or at 0.
        quad(origin == 1 ? ui::Rect(r.xMax() - w, r.y, w, r.height) : ui::Rect(r.x, r.y, w, r.height));
        return;
    }
    if (img->fillMethod() == M::Vertical) {
        const float h = r.height * fill;
        quad(origin == 1 ? ui::Rect(r.x, r.yMax() - h, r.width, h) : ui::Rect(r.x, r.y, r.width, h));
        return;
    }
    // Radial fills: a fan from the pivot (centre, an edge's middle or a corner).
    const int o = ((origin % 4) + 4) % 4;
    Vector2 pivot = r.center();
    float start = 0.0f, sweep = 0.0f;  // degrees, counter-clockwise positive
    const bool cw = img->fillClockwise();
    if (img->fillMethod() == M::Radial360) {
        // Origins 0 to 3 start at the bottom, right, top and left, seen from the centre.
        start = -90.0f + 90.0f * o;
        sweep = 360.0f * fill;
    } else if (img->fillMethod() == M::Radial180) {
        const Vector2 mids[4] = {{r.center().x, r.yMin()},
                                 {r.xMin(), r.center().y},
                                 {r.center().x, r.yMax()},
                                 {r.xMax(), r.center().y}};
        pivot = mids[o];
        // The start lies along the pivot's own edge, at the end from which the sweep turns into
        // the rect. From the bottom middle, clockwise starts at 180 and passes through 90 to 0,
        // while counter-clockwise goes from 0 to 180.
        start = cw ? 180.0f - 90.0f * o : -90.0f * o;
        sweep = 180.0f * fill;
    } else {
        const Vector2 corners[4] = {
            {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        pivot = corners[o];
        // The same idea for a quarter turn: from the bottom-left corner, clockwise runs from 90
        // down to 0 and counter-clockwise from 0 up to 90.
        start = cw ? 90.0f - 90.0f * o : -90.0f * o;
        sweep = 90.0f * fill;
    }
    if (cw) sweep = -sweep;
    // Split at the corners so that every slice's far edge lies on one side of the rect.
    std::vector<float> angles{start, start + sweep};
    const Vector2 rc[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (const Vector2& c : rc) {
        // A corner that is the pivot itself has no direction.
        if ((c - pivot).sqrMagnitude() < 1e-6f) continue;
        float a = std::atan2(c.y - pivot.y, c.x - pivot.x) * Mathf::Rad2Deg;
        // atan2 returns -180 to 180 while the sweep can run well outside that range, so each
        // corner is tried at whole turns either way. The strict comparisons leave out corners that
        // fall on the sweep's ends.
        for (float k = -720.0f; k <= 720.0f; k += 360.0f) {
            const float ak = a + k;
            if ((sweep > 0 && ak > start && ak < start + sweep) ||
                (sweep < 0 && ak < start && ak > start + sweep))
                angles.push_back(ak);
        }
    }
    // Sorting puts neighbouring angles next to each other. A clockwise sweep is then drawn from
    // its end back to its start, covering the same area.
    std::sort(angles.begin(), angles.end());
    const SDL_FPoint pp = map(f.At(pivot.x, pivot.y));
    const SDL_FPoint puv = uvOf(pivot.x, pivot.y);
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const Vector2 a = RayToRect(pivot, angles[i] * Mathf::Deg2Rad, r);
        const Vector2 b = RayToRect(pivot, angles[i + 1] * Mathf::Deg2Rad, r);
        const SDL_FPoint tri[3] = {pp, map(f.At(a.x, a.y)), map(f.At(b.x, b.y))};
        const SDL_FPoint uv[3] = {puv, uvOf(a.x, a.y), uvOf(b.x, b.y)};
        paint_.Triangle(texture, tri, color, uv);
    }
}

void FrameRenderer::DrawText(ui::Text* text, const ui::DrawItem& item, const RectFrame& f,
                             const Mapping& map) {
    const ui::Rect& r = f.rect;
    // Pixels per layout unit, from how long a unit upward ends up on the target.
    const SDL_FPoint p0 = map(f.origin), p1 = map(f.origin + f.ay);
    const float ppu = std::hypot(p1.x - p0.x, p1.y - p0.y);
    if (!(ppu > 0.0f) || r.width <= 0.0f) return;

    CachedText& cached = layouts_[text->GetInstanceID()];
    cached.lastUsed = frame_;
    // Lays the text out again only when its version, its rect's size or its pixel scale changed.
    // item.alpha is not part of the test because it is applied to the pieces below, so a fade
    // reuses the cached block.
    if (cached.version != text->version() || cached.w != r.width || cached.h != r.height ||
        std::fabs(cached.ppu - ppu) > 1e-3f) {
        TextStyle style;
        style.font = text->font();
        style.fontSize = static_cast<float>(text->fontSize());
        style.pixelsPerUnit = ppu;
        style.bold = text->bold();
        style.italic = text->italic();
        style.color = text->color();
        const int a = static_cast<int>(text->alignment());
        const auto overflow = text->overflow();
        const float boxW = r.width * ppu;
        // Overflow mode passes 0 in place of a width limit, while the alignment still works with
        // the real box width.
        const float maxW = overflow == ui::Text::Overflow::Overflow ? 0.0f : boxW;
        const std::vector<ui::TextRun> runs = text->runs();
        TextBlock block = TextLayout::Layout(runs, style, maxW, boxW, a % 3, text->lineSpacing());
        // Shrink: smaller sizes until the block fits the rect (or the text gets too small to read).
        for (int i = 0; overflow == ui::Text::Overflow::Shrink && i < 16 && block.height > r.height * ppu &&
                        style.fontSize * ppu > 6.0f;
             ++i) {
            style.fontSize *= 0.9f;
            style.pixelsPerUnit = ppu;
            std::vector<ui::TextRun> smaller = runs;
            for (auto& run : smaller)
                if (run.size)
                    run.size = std::max(1, static_cast<int>(std::lround(*run.size * std::pow(0.9f, i + 1))));
            block = TextLayout::Layout(smaller, style, maxW, boxW, a % 3, text->lineSpacing());
        }
        cached.block = std::move(block);
        cached.version = text->version();
        cached.w = r.width;
        cached.h = r.height;
        cached.ppu = ppu;
    }
    const TextBlock& block = cached.block;
    // The alignment value is row * 3 + column: the remainder went to the layout as the column, and
    // the quotient is the row, 0 top, 1 middle, 2 bottom. A block 40 high in a box of 100 starts
    // at 0, 30 or 60.
    const int vAlign = static_cast<int>(text->alignment()) / 3;
    const float boxH = r.height * ppu;
    const float top = vAlign == 1 ? (boxH - block.height) * 0.5f : vAlign == 2 ? boxH - block.height : 0.0f;
    const bool truncate = text->overflow() == ui::Text::Overflow::Truncate;
    SetItemClip(item, map, truncate ? &r : nullptr, &f);

    for (const TextPiece& piece : block.pieces) {
        Color c = piece.color;
        c.a *= item.alpha;
        if (c.a <= 0.0f) continue;
        const float x0 = r.xMin() + piece.x / ppu;
        // Pieces are placed in pixels going down from the block's top, the rect in units going up.
        // With ppu 2, top 30 and piece.y 10, the piece starts 20 units below yMax.
        const float y0 = r.yMax() - (top + piece.y) / ppu;
        if (!piece.font) {
            // No font at all: a bar where the words would be.
            const float h = piece.height * 0.6f / ppu;
            const float yb = y0 - piece.height * 0.2f / ppu;
            const SDL_FPoint q[4] = {map(f.At(x0, yb)), map(f.At(x0 + piece.width / ppu, yb)),
                                     map(f.At(x0 + piece.width / ppu, yb - h)), map(f.At(x0, yb - h))};
            FillQuad(q, c);
            continue;
        }
        // The shift drops the alpha byte and leaves the colour as 0xRRGGBB; the alpha is applied
        // through c when the quad is drawn.
        const TextTextures::Tex* tex = text_.Get(piece.font, piece.text, piece.color.ToRGBA() >> 8);
        if (!tex) continue;
        c = Color::white().WithAlpha(c.a);  // the colour is in the texture
        // Dividing by ppu cancels the scaling in map, so the texture lands at its own pixel size
        // and the glyphs are not resampled to another size.
        const float w = static_cast<float>(tex->width) / ppu, h = static_cast<float>(tex->height) / ppu;
        const SDL_FPoint q[4] = {map(f.At(x0, y0)), map(f.At(x0 + w, y0)), map(f.At(x0 + w, y0 - h)),
                                 map(f.At(x0, y0 - h))};
        paint_.Quad(tex->texture, q, c, kQuadUv);
    }
}

// ---- developer overlays ------------------------------------------------

void FrameRenderer::DrawDebugGui() {
    const auto& items = ui::DebugGui::Items();
    if (items.empty()) return;
    // Overlay rectangles are screen pixels from the top-left; the drawable may be scaled.
    const float sx = static_cast<float>(width_) / std::max(1, ui::Screen::width());
    const float sy = static_cast<float>(height_) / std::max(1, ui::Screen::height());
    TTF_Font* font =
        FontLibrary::Instance().Primary("", std::max(10, static_cast<int>(14 * sy)), false, false);
    for (const ui::DebugGui::Item& item : items) {
        const SDL_FRect r{item.rect.x * sx, item.rect.y * sy, item.rect.width * sx, item.rect.height * sy};
        SDL_SetRenderDrawColor(renderer_, item.button ? 90 : 30, item.button ? 90 : 30,
                               item.button ? 110 : 40, 200);
        SDL_RenderFillRectF(renderer_, &r);
        SDL_SetRenderDrawColor(renderer_, 220, 220, 220, 255);
        SDL_RenderDrawRectF(renderer_, &r);
        // Without a font or a label the rectangle is still drawn and only the text is left out.
        const TextTextures::Tex* t = font && !item.label.empty() ? text_.Get(font, item.label) : nullptr;
        if (!t || !t->texture) continue;
        // A button centres its label; a box puts it at the top.
        const float x = r.x + (r.w - static_cast<float>(t->width)) / 2;
        const float y = item.button ? r.y + (r.h - static_cast<float>(t->height)) / 2 : r.y + 2;
        const SDL_FRect dst{x, y, static_cast<float>(t->width), static_cast<float>(t->height)};
        SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
    }
}

}  // namespace engine::sdl
