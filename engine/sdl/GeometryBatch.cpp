/*
 * Collects triangles in vertex and index arrays and hands them to SDL in as few SDL_RenderGeometry
 * calls as it can. Quads and triangles queue up while they share a texture; a change of texture or
 * clip draws what is pending first, so shapes land in the order they were added. The last ones
 * wait for an explicit Flush.
 */
#include "engine/sdl/GeometryBatch.h"

#include <algorithm>

namespace engine::sdl {

SDL_Color GeometryBatch::ToSdl(Color c) {
    // Out-of-range channels are clamped before the cast, and the added 0.5 rounds to nearest: 0.5
    // gives 127.5 + 0.5 = 128.
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return SDL_Color{b(c.r), b(c.g), b(c.b), b(c.a)};
}

void GeometryBatch::Use(SDL_Texture* texture) {
    if (texture != texture_) {
        Flush();
        texture_ = texture;
    }
}

void GeometryBatch::Vertex(SDL_FPoint p, SDL_Color c, SDL_FPoint uv) {
    vertices_.push_back(SDL_Vertex{p, c, uv});
}

void GeometryBatch::Quad(SDL_Texture* texture, const SDL_FPoint p[4], Color color, const SDL_FPoint uv[4]) {
    const Color colors[4] = {color, color, color, color};
    Quad(texture, p, colors, uv);
}

void GeometryBatch::Quad(SDL_Texture* texture, const SDL_FPoint p[4], const Color colors[4], const SDL_FPoint uv[4]) {
    Use(texture);
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) Vertex(p[i], ToSdl(colors[i]), uv[i]);
    // Two triangles share the diagonal from corner 0 to corner 2, so the corners must run around
    // the outline.
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void GeometryBatch::Triangle(SDL_Texture* texture, const SDL_FPoint p[3], Color color, const SDL_FPoint uv[3]) {
    Use(texture);
    const int base = static_cast<int>(vertices_.size());
    const SDL_Color c = ToSdl(color);
    for (int i = 0; i < 3; ++i) Vertex(p[i], c, uv[i]);
    for (int i = 0; i < 3; ++i) indices_.push_back(base + i);
}

void GeometryBatch::SetClip(const SDL_Rect* clip) {
    const bool same = clip ? (clipped_ && clip->x == clip_.x && clip->y == clip_.y && clip->w == clip_.w &&
                              clip->h == clip_.h)
                           : !clipped_;
    if (same) return;
    // Pending shapes were queued under the old clip and must be drawn before it changes.
    Flush();
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
    SDL_RenderSetClipRect(renderer_, clip ? &clip_ : nullptr);
}

void GeometryBatch::Flush() {
    if (!indices_.empty())
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine::sdl
