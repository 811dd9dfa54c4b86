/*
 * Keeps rendered strings as textures, keyed by font, colour and text. Get renders on a miss and
 * stamps the entry with the current frame; EndFrame advances the frame and drops entries that have
 * gone stale. A pointer from Get therefore holds only until an EndFrame removes its entry.
 */
#include "engine/sdl/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>

namespace engine::sdl {

namespace {
// How many frames a string may go undrawn before its texture is freed, and
// the cache size below which nothing is freed.
constexpr std::uint64_t kKeepFrames = 120;
constexpr std::size_t kKeepEntries = 1024;
}  // namespace

TextTextures::~TextTextures() {
    for (auto& [key, e] : cache_)
        if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
}

const TextTextures::Tex* TextTextures::Get(TTF_Font* font, const std::string& utf8, std::uint32_t rgb) {
    if (!font || utf8.empty()) return nullptr;
    rgb &= 0xFFFFFFu;
    // The font's address and the colour take a fixed number of bytes ahead of the text, so
    // different combinations cannot produce the same key.
    std::string key(sizeof(font) + sizeof(rgb), '\0');
    std::memcpy(key.data(), &font, sizeof(font));
    std::memcpy(key.data() + sizeof(font), &rgb, sizeof(rgb));
    key += utf8;
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        Entry e;
        if (SDL_Surface* s =
                TTF_RenderUTF8_Blended(font, utf8.c_str(),
                                       SDL_Color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                                                 static_cast<Uint8>(rgb), 255})) {
            e.tex.texture = SDL_CreateTextureFromSurface(renderer_, s);
            e.tex.width = s->w;
            e.tex.height = s->h;
            SDL_FreeSurface(s);
            if (e.tex.texture) SDL_SetTextureBlendMode(e.tex.texture, SDL_BLENDMODE_BLEND);
        }
        // Failed renders are cached too, with a null texture, and are not retried while the entry
        // lives.
        it = cache_.emplace(std::move(key), e).first;
    }
    it->second.lastUsed = frame_;
    return it->second.tex.texture ? &it->second.tex : nullptr;
}

void TextTextures::EndFrame() {
    ++frame_;
    if (cache_.size() < kKeepEntries) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // An entry last used in frame 10 goes when frame_ reaches 131, as 121 is the first age
        // above 120.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
