#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// Rendered strings as textures for one SDL renderer, in their colour (the
// software renderer blits a texture without colour modulation several
// times faster), kept while they are drawn and dropped some frames after
// their last use.
class TextTextures {
  public:
    struct Tex {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit TextTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // The string drawn in font and colour (alpha ignored: it is applied when
    // drawing); nullptr for an empty string or a failed render.
    const Tex* Get(TTF_Font* font, const std::string& utf8, std::uint32_t rgb = 0xFFFFFF);
    // Frees textures unused for a while (call once per frame).
    void EndFrame();
    std::size_t size() const { return cache_.size(); }

  private:
    struct Entry {
        Tex tex;
        std::uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> cache_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
