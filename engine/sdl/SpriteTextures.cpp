/*
 * Loads sprite pictures on first request and caches them at two levels. Get looks a sprite up by
 * name and, on a miss, asks SpriteAtlas for its file and Load for that file's texture, so sprites
 * on one page share it.
 */
#include "engine/sdl/SpriteTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/platform/Log.h"

namespace engine::sdl {

// The textures belong to images_; cache_ only borrows them. The renderer must still exist here, as
// destroying it frees its textures.
SpriteTextures::~SpriteTextures() {
    for (auto& [file, image] : images_)
        if (image.texture) SDL_DestroyTexture(image.texture);
}

const SpriteTextures::Image& SpriteTextures::Load(const std::string& sprite,
                                                  const std::filesystem::path& file) {
    auto it = images_.find(file.string());
    if (it != images_.end()) return it->second;
    Image image;
    if (SDL_Surface* s = IMG_Load(file.string().c_str())) {
        image.texture = SDL_CreateTextureFromSurface(renderer_, s);
        image.width = s->w;
        image.height = s->h;
        SDL_FreeSurface(s);
        if (image.texture) SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    }
    if (!image.texture)
        LogWarning(fmt::format("sprite '{}': {} cannot be loaded ({}); drawn without art", sprite,
                               file.string(), IMG_GetError()));
    // A failed image is stored as well, with a null texture, so the file is neither read nor
    // warned about again.
    return images_.emplace(file.string(), image).first->second;
}

const SpriteTextures::Tex* SpriteTextures::Get(const std::string& sprite) {
    if (sprite.empty()) return nullptr;
    auto it = cache_.find(sprite);
    if (it == cache_.end()) {
        Tex t;
        if (const SpriteAtlas::Art* art = SpriteAtlas::Find(sprite)) {
            const Image& image = Load(sprite, art->file);
            t.texture = image.texture;
            t.width = image.width;
            t.height = image.height;
            t.art = *art;
        } else {
            LogWarning(fmt::format("sprite '{}' has no picture; drawn as a labelled shape", sprite));
        }
        it = cache_.emplace(sprite, std::move(t)).first;
    }
    return it->second.texture ? &it->second : nullptr;
}

}  // namespace engine::sdl
