#include "engine/sdl/SpriteTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/platform/Log.h"
#include "engine/render/SpriteAtlas.h"

namespace engine::sdl {

SpriteTextures::~SpriteTextures() {
    for (auto& [name, t] : cache_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

const SpriteTextures::Tex* SpriteTextures::Get(const std::string& sprite) {
    if (sprite.empty()) return nullptr;
    auto it = cache_.find(sprite);
    if (it == cache_.end()) {
        Tex t;
        if (auto file = SpriteAtlas::ImageFile(sprite)) {
            if (SDL_Surface* s = IMG_Load(file->string().c_str())) {
                t.texture = SDL_CreateTextureFromSurface(renderer_, s);
                t.width = s->w;
                t.height = s->h;
                SDL_FreeSurface(s);
                if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
            }
            if (!t.texture)
                LogWarning(fmt::format("sprite '{}': {} cannot be loaded ({}); drawn without art", sprite,
                                       file->string(), IMG_GetError()));
        }
        it = cache_.emplace(sprite, t).first;
    }
    return it->second.texture ? &it->second : nullptr;
}

}  // namespace engine::sdl
