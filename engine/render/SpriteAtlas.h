#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// Sprites by name. A sprite's art is a region of an atlas page listed in
// sprites/atlas.json in the assets folder, else the file sprites/<name>.png
// (names may hold folders: "ui/btn_ok"); without either the sprite still
// exists by name and backends draw a stand-in. Main thread.
class SpriteAtlas {
  public:
    // The widest and tallest page or picture read: larger is a broken header.
    static constexpr std::uint32_t kMaxPageSide = 16384;
    // Pixels of an image, from its top-left.
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // Where a sprite's pixels are and how they are drawn.
    struct Art {
        std::filesystem::path file;     // the image holding them
        std::vector<PixelRect> frames;  // at least one; animated when more, at fps
        float fps = 0.0f;
        // 9-slice insets in pixels: left, bottom, right, top (zero: not sliced).
        float border[4] = {0, 0, 0, 0};
        bool tiled = false;  // a background meant to repeat
        // The frame shown after `seconds` of playing (looping).
        const PixelRect& FrameAt(double seconds) const;
    };

    // World units per 100 pixels of art.
    static constexpr float kPixelsPerUnit = 100.0f;

    // The art's size in pixels: a registered size, else the size in the PNG
    // file's header, else zero (no art, or a file that is not a PNG, which
    // is logged once).
    static Vector2 NativeSize(std::string_view name);
    // The art file of a sprite; nullopt when there is none or the name is
    // not a plain relative name.
    static std::optional<std::filesystem::path> ImageFile(std::string_view name);

    // The sprite's art; nullptr without any.
    static const Art* Find(std::string_view name);
    // Every sprite the atlas index lists, in name order.
    static std::vector<std::string> AtlasNames();

    // Gives a sprite a size without art (authored tables, tests).
    static void Register(std::string name, Vector2 pixelSize);
    // Gives a sprite the art of a PNG file outside the assets (a picture
    // fetched at run time); false, and nothing changed, when the file is
    // not a readable PNG of at most maxSide pixels a side.
    static bool RegisterFile(std::string name, const std::filesystem::path& file, std::uint32_t maxSide);
    // Forgets registered sizes and the file look-ups (after the assets folder changes).
    static void Clear();
};

}  // namespace engine
