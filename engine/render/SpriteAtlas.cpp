/*
 * Finds the size and picture of a sprite by name. A lookup goes to a cache first, then to the
 * index read from sprites/atlas.json, then to a loose PNG of that name under sprites/, and the
 * outcome is cached even when nothing was found. Register and RegisterFile write into the same
 * cache, so they override what the files say. Clear drops both cache and index, and the next
 * lookup reads the files again. The shared maps have no locking, so calls must not overlap across
 * threads.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
// The size can be set without art, as for a registered name that has no picture; a zero size with
// no art records a failed lookup.
struct Entry {
    bool registered = false;
    Vector2 size;
    std::optional<SpriteAtlas::Art> art;
};

// Growing an unordered_map does not move its elements, so references and art pointers taken from
// it survive later insertions.
std::unordered_map<std::string, Entry>& Cache() {
    static std::unordered_map<std::string, Entry> cache;
    return cache;
}

struct Index {
    // Kept apart from the map being empty, so a missing or bad index file is not read again on
    // every lookup.
    bool loaded = false;
    // The transparent comparator allows a search by string_view without building a string.
    std::map<std::string, SpriteAtlas::Art, std::less<>> sprites;
};

Index& AtlasIndex() {
    static Index index;
    return index;
}

// Accepts relative names with folders, such as "ui/hero", and refuses "../x", "a//b" and "a/". The
// loop runs while start <= size so that the empty part after a trailing slash is seen too.
bool PlainName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        std::string_view part = name.substr(start, end == std::string_view::npos ? end : end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

// Width and height from the IHDR chunk that every PNG starts with.
Vector2 PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> h{};
    // Every failure returns a zero size, which callers take to mean unusable.
    if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return {};
    static constexpr unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i)
        if (h[i] != kSig[i]) return {};
    if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return {};
    // PNG stores numbers with the high byte first: bytes 0, 0, 1, 44 give 256 + 44 = 300.
    auto be = [&](int at) {
        return (std::uint32_t(h[at]) << 24) | (std::uint32_t(h[at + 1]) << 16) |
               (std::uint32_t(h[at + 2]) << 8) | std::uint32_t(h[at + 3]);
    };
    const std::uint32_t w = be(16), h2 = be(20);
    // A page past this would be gigabytes of pixels: a broken or hostile header.
    if (w == 0 || h2 == 0 || w > SpriteAtlas::kMaxPageSide || h2 > SpriteAtlas::kMaxPageSide) {
        LogWarning(fmt::format("{}: a PNG of {}x{} pixels is past {}x{}; it is not drawn", file.string(), w,
                               h2, SpriteAtlas::kMaxPageSide, SpriteAtlas::kMaxPageSide));
        return {};
    }
    // A cut file ends before its IEND chunk.
    static constexpr unsigned char kEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    std::array<unsigned char, 12> tail{};
    in.seekg(-12, std::ios::end);
    // The chunk must be the very last bytes, so a file with extra data after it is refused as
    // well.
    if (!in.read(reinterpret_cast<char*>(tail.data()), tail.size()) ||
        !std::equal(tail.begin(), tail.end(), kEnd)) {
        LogWarning(fmt::format("{}: the PNG is cut short (no IEND chunk at its end); it is not drawn",
                               file.string()));
        return {};
    }
    return {static_cast<float>(w), static_cast<float>(h2)};
}

std::optional<SpriteAtlas::PixelRect> RectOf(const nlohmann::json& j, Vector2 page) {
    if (!j.is_array() || j.size() != 4) return std::nullopt;
    std::int64_t v[4];
    for (int i = 0; i < 4; ++i) {
        // Wide values are compared as they are, never wrapped into an int.
        if (!j[i].is_number_integer() || (j[i].is_number_unsigned() && j[i].get<std::uint64_t>() > 1u << 30))
            return std::nullopt;
        v[i] = j[i].get<std::int64_t>();
    }
    // On a page 256 wide, x 192 with width 64 just fits, while x 200 reaches 264 and is refused.
    // The sums are made in 64 bits, so they cannot wrap.
    if (v[0] < 0 || v[1] < 0 || v[2] <= 0 || v[3] <= 0 || v[0] + v[2] > page.x || v[1] + v[3] > page.y)
        return std::nullopt;
    return SpriteAtlas::PixelRect{static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                                  static_cast<int>(v[3])};
}

// sprites/atlas.json: {"pages": [file...], "sprites": {name: {"page", "rect",
// "frames", "fps", "border", "tiled"}}}. A bad entry is warned about and left out.
void LoadIndex(Index& index) {
    // Set before any early return, so a failed load is also final until Clear.
    index.loaded = true;
    const auto text = Resources::LoadText("sprites/atlas.json");
    if (!text) return;
    // With exceptions off, a syntax error yields a discarded value, which the is_object test below
    // turns away.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object() || !doc.contains("pages") || !doc["pages"].is_array() || !doc.contains("sprites") ||
        !doc["sprites"].is_object()) {
        LogWarning("sprites/atlas.json is not an atlas index; sprites are drawn without it");
        return;
    }
    std::vector<std::pair<std::filesystem::path, Vector2>> pages;
    for (const auto& p : doc["pages"]) {
        std::optional<std::filesystem::path> file;
        if (p.is_string() && PlainName(p.get<std::string>()))
            file = Resources::Resolve("sprites/" + p.get<std::string>());
        const Vector2 size = file ? PngSize(*file) : Vector2{};
        if (size.x <= 0)
            LogWarning(fmt::format("sprites/atlas.json: page {} is missing or not a PNG", p.dump()));
        // Unusable pages are added too, with a zero size: sprites refer to pages by position, and
        // skipping one would shift those after it.
        pages.emplace_back(file.value_or(std::filesystem::path()), size);
    }
    for (const auto& [name, e] : doc["sprites"].items()) {
        // A page number read as it is: 2^40 must not wrap to page 0.
        const std::int64_t page =
            e.is_object() && e.contains("page") && e["page"].is_number_integer() &&
                    !(e["page"].is_number_unsigned() && e["page"].get<std::uint64_t>() > 1u << 30)
                ? e["page"].get<std::int64_t>()
                : -1;
        // An entry that is not an object has page -1 and stops here, which the calls to value()
        // below rely on, as they throw on other types.
        if (page < 0 || page >= static_cast<std::int64_t>(pages.size()) || pages[page].second.x <= 0) {
            LogWarning(fmt::format("sprites/atlas.json: sprite '{}' has no usable page", name));
            continue;
        }
        SpriteAtlas::Art art;
        art.file = pages[page].first;
        bool ok = true;
        if (e.contains("frames")) {
            for (const auto& f : e["frames"].is_array() ? e["frames"] : nlohmann::json::array()) {
                auto r = RectOf(f, pages[page].second);
                // One bad frame rejects the whole sprite, since leaving it out would shift the
                // animation. A "frames" that is not an array counts as empty and is rejected
                // below.
                ok = ok && r.has_value();
                if (r) art.frames.push_back(*r);
            }
        } else if (auto r = RectOf(e.value("rect", nlohmann::json()), pages[page].second)) {
            art.frames.push_back(*r);
        }
        if (!ok || art.frames.empty()) {
            LogWarning(fmt::format("sprites/atlas.json: sprite '{}' has a rect outside its page", name));
            continue;
        }
        const auto fps = e.value("fps", nlohmann::json(0));
        // Missing, non-numeric, infinite and negative rates all become 0, which FrameAt treats as
        // a still picture.
        art.fps =
            fps.is_number() && std::isfinite(fps.get<float>()) ? std::max(0.0f, fps.get<float>()) : 0.0f;
        const auto border = e.value("border", nlohmann::json());
        if (border.is_array() && border.size() == 4) {
            for (int i = 0; i < 4; ++i)
                art.border[i] =
                    border[i].is_number() ? std::clamp(border[i].get<float>(), 0.0f, 4096.0f) : 0.0f;
        }
        const auto tiled = e.value("tiled", nlohmann::json(false));
        art.tiled = tiled.is_boolean() && tiled.get<bool>();
        index.sprites.emplace(name, std::move(art));
    }
}

const SpriteAtlas::Art* Indexed(std::string_view name) {
    Index& index = AtlasIndex();
    if (!index.loaded) LoadIndex(index);
    auto it = index.sprites.find(name);
    return it == index.sprites.end() ? nullptr : &it->second;
}

Entry& Lookup(std::string_view name) {
    auto& cache = Cache();
    auto it = cache.find(std::string(name));
    if (it != cache.end()) return it->second;
    Entry e;
    // The index wins over a loose file of the same name.
    if (const SpriteAtlas::Art* art = Indexed(name)) {
        e.art = *art;
        // The first frame gives the size for the whole animation; reading index 0 is fine because
        // LoadIndex keeps no sprite without frames.
        e.size = {static_cast<float>(art->frames[0].w), static_cast<float>(art->frames[0].h)};
    } else if (PlainName(name)) {
        const std::string rel = "sprites/" + std::string(name) + ".png";
        if (Resources::Exists(rel)) {
            const std::filesystem::path file = *Resources::Resolve(rel);
            e.size = PngSize(file);
            if (e.size.x <= 0 || e.size.y <= 0) {
                LogWarning(fmt::format("sprite '{}': {} is not a readable PNG; drawn without art", name,
                                       file.string()));
                e.size = {};
            } else {
                e.art = SpriteAtlas::Art{};
                e.art->file = file;
                // A loose file is a single frame covering the whole picture.
                e.art->frames.push_back({0, 0, static_cast<int>(e.size.x), static_cast<int>(e.size.y)});
            }
        }
    }
    // Misses are stored as well, so a file added later goes unnoticed until Clear.
    return cache.emplace(std::string(name), std::move(e)).first->second;
}
}  // namespace

Vector2 SpriteAtlas::NativeSize(std::string_view name) {
    if (name.empty()) return {};
    // An unknown name gives a zero size.
    return Lookup(name).size;
}

std::optional<std::filesystem::path> SpriteAtlas::ImageFile(std::string_view name) {
    const Art* art = Find(name);
    if (!art) return std::nullopt;
    return art->file;
}

const SpriteAtlas::Art* SpriteAtlas::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    const Entry& e = Lookup(name);
    // Points into the cache: it is good until Clear, or until RegisterFile replaces this name.
    return e.art ? &*e.art : nullptr;
}

std::vector<std::string> SpriteAtlas::AtlasNames() {
    Index& index = AtlasIndex();
    if (!index.loaded) LoadIndex(index);
    std::vector<std::string> names;
    names.reserve(index.sprites.size());
    // Only names from the index, in the map's sorted order; loose and registered sprites are not
    // listed.
    for (const auto& [name, art] : index.sprites) names.push_back(name);
    return names;
}

const SpriteAtlas::PixelRect& SpriteAtlas::Art::FrameAt(double seconds) const {
    // The negated comparisons also catch NaN, which would otherwise reach the integer cast. There
    // must be at least one frame, and the code that fills art here puts one in.
    if (frames.size() < 2 || !(fps > 0.0f) || !(seconds >= 0.0)) return frames.front();
    const auto n = static_cast<std::uint64_t>(seconds * fps);
    // Wraps round: 4 frames at 10 fps after 0.55 s give n = 5, and 5 % 4 is frame 1.
    return frames[n % frames.size()];
}

void SpriteAtlas::Register(std::string name, Vector2 pixelSize) {
    // Looking the name up first keeps any art it has, so only the reported size changes.
    Entry& e = Lookup(name);
    e.registered = true;
    e.size = pixelSize;
}

bool SpriteAtlas::RegisterFile(std::string name, const std::filesystem::path& file, std::uint32_t maxSide) {
    // Size checks come before the cache is touched, so a refused file leaves an earlier entry in
    // place.
    const Vector2 size = PngSize(file);
    if (size.x <= 0 || size.y <= 0 || size.x > static_cast<float>(maxSide) ||
        size.y > static_cast<float>(maxSide))
        return false;
    Entry e;
    e.size = size;
    e.art = Art{};
    e.art->file = file;
    e.art->frames.push_back({0, 0, static_cast<int>(size.x), static_cast<int>(size.y)});
    // Replaces the whole entry, including art found earlier, so pointers from Find for this name
    // no longer hold.
    Cache()[std::move(name)] = std::move(e);
    return true;
}

void SpriteAtlas::Clear() {
    Cache().clear();
    // A fresh Index has loaded at false, which makes the next lookup read the index file again.
    AtlasIndex() = Index{};
}

}  // namespace engine
