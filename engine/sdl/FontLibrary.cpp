/*
 * Finds font files and keeps the opened SDL_ttf fonts. Primary turns a name into a file through
 * Find, then into a font through Open, and goes back to the default face if the file cannot be
 * read; Fallback does the same for one fixed font. Both steps are cached, misses included, so text
 * drawing does not search the disk each time. The library owns the fonts it returns, and they are
 * valid until Clear.
 */
#include "engine/sdl/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <system_error>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace engine::sdl {

namespace {
constexpr const char* kSystemDejaVu = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kSystemDroid = "/usr/share/fonts/truetype/droid/";

bool IsFile(const std::filesystem::path& p) {
    // The error code form returns false for a missing or unreadable path instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

std::optional<std::filesystem::path> InAssets(const std::string& file) {
    const std::string rel = "fonts/" + file;
    if (!Resources::Exists(rel)) return std::nullopt;
    return Resources::Resolve(rel);
}

// Keeps the lookup directly inside the fonts folder: "Foo" passes, "a/Foo" does not.
bool PlainFontName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name != "." && name != "..";
}
}  // namespace

FontLibrary& FontLibrary::Instance() {
    static FontLibrary lib;
    return lib;
}

FontLibrary::~FontLibrary() {
    Clear();
}

void FontLibrary::Clear() {
    // SDL_ttf may already be shut down when the static instance is destroyed, and fonts must not
    // be closed after that.
    if (TTF_WasInit())
        for (auto& [key, font] : open_)
            if (font) TTF_CloseFont(font);
    open_.clear();
    found_.clear();
    fallback_.reset();
}

void FontLibrary::WarnOnce(const std::string& key, const std::string& message) {
    // insert reports whether the key is new. Clear leaves warned_ alone, so a warning is not
    // repeated after it.
    if (warned_.insert(key).second) LogWarning(message);
}

std::optional<std::filesystem::path> FontLibrary::DefaultFile(bool bold) {
    const char* face = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    if (IsFile(std::string(kSystemDejaVu) + face)) return std::string(kSystemDejaVu) + face;
    return InAssets(face);
}

const FontLibrary::Face& FontLibrary::Find(std::string_view name, bool bold) {
    // Regular and bold are cached apart, since they can lead to different files.
    const std::string key = std::string(name) + (bold ? "|b" : "|r");
    if (auto it = found_.find(key); it != found_.end()) return it->second;
    Face face;
    if (!name.empty() && name != "DejaVuSans") {
        if (PlainFontName(name))
            for (const char* ext : {".ttf", ".otf", ""})
                if ((face.file = InAssets(std::string(name) + ext))) break;
        if (!face.file)
            WarnOnce("font:" + std::string(name),
                     fmt::format("font '{}' not found in assets/fonts; texts use DejaVu Sans", name));
        else
            face.syntheticBold = bold;
    }
    if (!face.file) {
        face.file = DefaultFile(bold);
        // Without the bold file, the regular one is used with synthetic bold.
        if (!face.file && bold) {
            face.file = DefaultFile(false);
            face.syntheticBold = true;
        }
        if (!face.file)
            WarnOnce("font:default",
                     "DejaVu Sans not found (system fonts or assets/fonts): texts are drawn as bars");
    }
    return found_[key] = face;
}

TTF_Font* FontLibrary::Open(const std::filesystem::path& file, int px, int style) {
    auto key = std::make_tuple(file.string(), px, style);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), px);
    if (!font) {
        WarnOnce("open:" + file.string(), fmt::format("font {} cannot be read ({}); using the default",
                                                      file.string(), TTF_GetError()));
    } else if (style != TTF_STYLE_NORMAL) {
        TTF_SetFontStyle(font, style);
    }
    // A failed open is stored as null, so each size and style of a bad file is tried once.
    open_[key] = font;
    return font;
}

TTF_Font* FontLibrary::Primary(std::string_view name, int pixelSize, bool bold, bool italic) {
    // A size of 2 opens at 4, and 300 at 256.
    const int px = std::clamp(pixelSize, 4, 256);
    const Face& face = Find(name, bold);
    if (!face.file) return nullptr;
    const int style = (italic ? TTF_STYLE_ITALIC : 0) | (face.syntheticBold ? TTF_STYLE_BOLD : 0);
    if (TTF_Font* f = Open(*face.file, px, style)) return f;
    // An unreadable file: the default face from now on.
    if (!name.empty()) {
        // Overwrites the cached face, so later calls skip the bad file. The call below has an
        // empty name and cannot come back here, which ends the recursion.
        found_[std::string(name) + (bold ? "|b" : "|r")] = Find("", bold);
        return Primary("", pixelSize, bold, italic);
    }
    return nullptr;
}

TTF_Font* FontLibrary::Fallback(int pixelSize, bool bold, bool italic) {
    const int px = std::clamp(pixelSize, 4, 256);
    // The outer optional says whether the search was made, the inner one whether it found a file;
    // a miss is thus remembered until Clear.
    if (!fallback_) {
        std::optional<std::filesystem::path> file;
        if (IsFile(std::string(kSystemDroid) + "DroidSansFallbackFull.ttf"))
            file = std::string(kSystemDroid) + "DroidSansFallbackFull.ttf";
        if (!file) file = InAssets("DroidSansFallbackFull.ttf");
        if (!file) file = InAssets("DroidSansFallback.ttf");
        if (!file)
            WarnOnce("font:fallback",
                     "Droid Sans Fallback not found: Japanese glyphs show as boxes (install "
                     "fonts-droid-fallback)");
        fallback_ = file;
    }
    if (!*fallback_) return nullptr;
    // There is one file for all weights, so bold is synthetic here too.
    return Open(**fallback_, px, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
}

bool FontLibrary::Provides(TTF_Font* font, char32_t codepoint) {
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codepoint)) != 0;
}

}  // namespace engine::sdl
