#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

// Sprites by name. A sprite's art is the file sprites/<name>.png in the
// assets folder (names may hold folders: "ui/btn_ok"); without a file the
// sprite still exists by name and backends draw a stand-in. Main thread.
class SpriteAtlas {
  public:
    // World units per 100 pixels of art.
    static constexpr float kPixelsPerUnit = 100.0f;

    // The art's size in pixels: a registered size, else the size in the PNG
    // file's header, else zero (no art, or a file that is not a PNG, which
    // is logged once).
    static Vector2 NativeSize(std::string_view name);
    // The art file of a sprite; nullopt when there is none or the name is
    // not a plain relative name.
    static std::optional<std::filesystem::path> ImageFile(std::string_view name);

    // Gives a sprite a size without art (authored tables, tests).
    static void Register(std::string name, Vector2 pixelSize);
    // Forgets registered sizes and the file look-ups (after the assets folder changes).
    static void Clear();
};

}  // namespace engine
