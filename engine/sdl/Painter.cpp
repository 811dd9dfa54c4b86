/*
 * Draws tinted quads and triangles, choosing the cheaper route for each. Upright rectangles in one
 * colour go straight to SDL as fills or texture copies through TryRect; other shapes are batched
 * as triangles per texture. Direct draws, texture changes and clip changes flush the batch first,
 * which keeps later shapes on top of earlier ones. Whatever is still batched at the end needs a
 * call to Flush.
 */
#include "engine/sdl/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {
bool Same(float a, float b) {
    // Compares with a tolerance, since projected corners seldom match exactly: 100.004 and 100.0
    // count as the same pixel position.
    return std::fabs(a - b) < 0.01f;
}
}  // namespace

SDL_Color Painter::ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return SDL_Color{b(c.r), b(c.g), b(c.b), b(c.a)};
}

void Painter::Use(SDL_Texture* texture) {
    if (texture != texture_) {
        Flush();
        texture_ = texture;
    }
}

void Painter::Vertex(SDL_FPoint p, SDL_Color c, SDL_FPoint uv) {
    vertices_.push_back(SDL_Vertex{p, c, uv});
}

// True means the quad is dealt with, even if it was too thin to draw. False means nothing was
// drawn or changed and the caller must batch it.
bool Painter::TryRect(SDL_Texture* texture, const SDL_FPoint p[4], Color color, const SDL_FPoint uv[4]) {
    // p0-p1 and p3-p2 horizontal, p0-p3 and p1-p2 vertical: an upright rectangle.
    if (!Same(p[0].y, p[1].y) || !Same(p[3].y, p[2].y) || !Same(p[0].x, p[3].x) || !Same(p[1].x, p[2].x))
        return false;
    // Corners may run right to left or bottom to top, so the minimum and absolute difference give
    // a positive rectangle either way; the direction is picked up again as a flip below.
    const SDL_FRect dst{std::min(p[0].x, p[1].x), std::min(p[0].y, p[3].y), std::fabs(p[1].x - p[0].x),
                        std::fabs(p[3].y - p[0].y)};
    if (dst.w <= 0.0f || dst.h <= 0.0f) return true;  // nothing to draw
    const SDL_Color c = ToSdl(color);
    if (!texture) {
        Flush();
        // An opaque fill needs no blending and simply overwrites the pixels.
        SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return true;
    }
    // The texture's own axes must line up with the screen's too.
    if (!Same(uv[0].y, uv[1].y) || !Same(uv[3].y, uv[2].y) || !Same(uv[0].x, uv[3].x) ||
        !Same(uv[1].x, uv[2].x))
        return false;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
    const float u0 = std::min(uv[0].x, uv[1].x), u1 = std::max(uv[0].x, uv[1].x);
    const float v0 = std::min(uv[0].y, uv[3].y), v1 = std::max(uv[0].y, uv[3].y);
    // SDL copies from whole texels: u from 0.25 to 0.5 on a 256 wide texture gives x 64 and width
    // 64. At least one texel is kept, so a very thin region still has a source.
    const SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                       std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))),
                       std::max(1, static_cast<int>(std::lround((v1 - v0) * th)))};
    int flip = SDL_FLIP_NONE;
    // A flip is needed when screen and texture run in opposite directions. With p0.x 50, p1.x 10
    // and u going 0 to 1, only the screen is reversed, so the copy is mirrored; if u were reversed
    // too, the two would cancel out.
    if ((p[1].x < p[0].x) != (uv[1].x < uv[0].x)) flip |= SDL_FLIP_HORIZONTAL;
    if ((p[3].y < p[0].y) != (uv[3].y < uv[0].y)) flip |= SDL_FLIP_VERTICAL;
    Flush();
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // The software renderer's RenderCopyEx goes through a rotation pass: plain copies when not flipped.
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
    else
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return true;
}

void Painter::Quad(SDL_Texture* texture, const SDL_FPoint p[4], Color color, const SDL_FPoint uv[4]) {
    if (TryRect(texture, p, color, uv)) return;
    const Color colors[4] = {color, color, color, color};
    Quad(texture, p, colors, uv);
}

void Painter::Quad(SDL_Texture* texture, const SDL_FPoint p[4], const Color colors[4],
                   const SDL_FPoint uv[4]) {
    // Four equal colours are no gradient, so such a quad can still take the direct route.
    if (colors[0] == colors[1] && colors[0] == colors[2] && colors[0] == colors[3] &&
        TryRect(texture, p, colors[0], uv))
        return;
    Use(texture);
    if (texture) {
        // Tint set by TryRect stays on the texture. Here the vertices carry the colour, so the
        // texture goes back to neutral to avoid tinting twice.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    // Indices count from the start of the batch: for a second quad base is 4, giving 4, 5, 6 and
    // 4, 6, 7.
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) Vertex(p[i], ToSdl(colors[i]), uv[i]);
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void Painter::Triangle(SDL_Texture* texture, const SDL_FPoint p[3], Color color, const SDL_FPoint uv[3]) {
    Use(texture);
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    const int base = static_cast<int>(vertices_.size());
    const SDL_Color c = ToSdl(color);
    for (int i = 0; i < 3; ++i) Vertex(p[i], c, uv[i]);
    for (int i = 0; i < 3; ++i) indices_.push_back(base + i);
}

void Painter::SetClip(const SDL_Rect* clip) {
    const bool same = clip ? (clipped_ && clip->x == clip_.x && clip->y == clip_.y && clip->w == clip_.w &&
                              clip->h == clip_.h)
                           : !clipped_;
    if (same) return;
    // What is queued so far belongs to the old clip.
    Flush();
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
    SDL_RenderSetClipRect(renderer_, clip ? &clip_ : nullptr);
}

void Painter::Flush() {
    if (!indices_.empty()) {
        // TryRect may have left blending off after an opaque fill, which would make translucent
        // untextured triangles overwrite what is beneath them.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
    // Emptied after each draw, so the next batch numbers its vertices from 0 again.
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine::sdl
