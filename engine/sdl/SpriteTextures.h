#pragma once

#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// Sprite art (SpriteAtlas files) loaded as textures for one SDL renderer.
// A sprite without art has none; art that exists but cannot be loaded is
// logged once and treated as missing, so it is drawn as a stand-in.
class SpriteTextures {
  public:
    struct Tex {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // nullptr when the sprite has no usable art.
    const Tex* Get(const std::string& sprite);

  private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Tex> cache_;
};

}  // namespace engine::sdl
