#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/SpriteAtlas.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// Sprite art (SpriteAtlas pages and files) loaded as textures for one SDL
// renderer, one texture per image. A sprite without art has none and is
// warned about once by name; art that exists but cannot be loaded is logged
// once and treated as missing, so it is drawn as a stand-in.
class SpriteTextures {
  public:
    struct Tex {
        SDL_Texture* texture = nullptr;
        int width = 0;  // the whole image's pixels
        int height = 0;
        SpriteAtlas::Art art;  // the sprite's region(s) of the image
    };

    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // nullptr when the sprite has no usable art.
    const Tex* Get(const std::string& sprite);

  private:
    struct Image {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    const Image& Load(const std::string& sprite, const std::filesystem::path& file);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Image> images_;  // by file
    std::unordered_map<std::string, Tex> cache_;     // by sprite
};

}  // namespace engine::sdl
