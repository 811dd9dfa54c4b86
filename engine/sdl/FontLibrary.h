#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// Open fonts by file, pixel size and style, shared by every renderer.
// The default face is DejaVu Sans (bold: DejaVu Sans Bold) from the system
// fonts, else from assets/fonts/; a Text's own font name is looked up as
// assets/fonts/<name>.ttf (or .otf). Glyphs that face lacks (Japanese)
// come from Droid Sans Fallback. A font that is missing or unreadable is
// logged once and replaced by the default; with no font at all callers get
// nullptr and draw stand-ins.
class FontLibrary {
  public:
    static FontLibrary& Instance();

    // The face for a Text (empty name: the default) at a pixel size (clamped to 4..256).
    TTF_Font* Primary(std::string_view name, int pixelSize, bool bold, bool italic);
    // The fallback face, nullptr when it is missing.
    TTF_Font* Fallback(int pixelSize, bool bold, bool italic);
    // Whether the face has a glyph for the code point.
    static bool Provides(TTF_Font* font, char32_t codepoint);

    // Closes every font (tests that change the assets folder).
    void Clear();
    ~FontLibrary();

  private:
    FontLibrary() = default;
    struct Face {
        std::optional<std::filesystem::path> file;
        bool syntheticBold = false;  // no bold file: the regular one drawn bold
    };
    const Face& Find(std::string_view name, bool bold);
    std::optional<std::filesystem::path> DefaultFile(bool bold);
    TTF_Font* Open(const std::filesystem::path& file, int px, int style);
    void WarnOnce(const std::string& key, const std::string& message);

    std::map<std::tuple<std::string, int, int>, TTF_Font*> open_;
    std::map<std::string, Face> found_;
    std::optional<std::optional<std::filesystem::path>> fallback_;
    std::set<std::string> warned_;
};

}  // namespace engine::sdl
