#pragma once

#include <SDL.h>

#include <vector>

#include "engine/math/Color.h"

namespace engine::sdl {

// Draws quads and triangles on an SDL renderer in call order. Axis-aligned
// quads take SDL's rectangle fill and blit paths (far faster in the software
// renderer); everything else (rotated shapes, colour gradients, fans) is
// collected into SDL_RenderGeometry calls that share a texture and a clip.
class Painter {
  public:
    explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

    // A quad by corners in order around it (p0 p1 p2 p3), one colour, uv per corner.
    void Quad(SDL_Texture* texture, const SDL_FPoint p[4], Color color, const SDL_FPoint uv[4]);
    // Same with a colour per corner (gradients along lines).
    void Quad(SDL_Texture* texture, const SDL_FPoint p[4], const Color colors[4], const SDL_FPoint uv[4]);
    void Triangle(SDL_Texture* texture, const SDL_FPoint p[3], Color color, const SDL_FPoint uv[3]);
    // nullptr: no clipping.
    void SetClip(const SDL_Rect* clip);
    // Draws what was collected.
    void Flush();

    static SDL_Color ToSdl(Color c);

  private:
    bool TryRect(SDL_Texture* texture, const SDL_FPoint p[4], Color color, const SDL_FPoint uv[4]);
    void Use(SDL_Texture* texture);
    void Vertex(SDL_FPoint p, SDL_Color c, SDL_FPoint uv);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    bool clipped_ = false;
    SDL_Rect clip_{};
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine::sdl
