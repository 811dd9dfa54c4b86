#include "engine/render/SpriteAtlas.h"

#include <array>
#include <fstream>
#include <unordered_map>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
struct Entry {
    bool registered = false;
    Vector2 size;
    std::optional<std::filesystem::path> file;
};

std::unordered_map<std::string, Entry>& Cache() {
    static std::unordered_map<std::string, Entry> cache;
    return cache;
}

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
    if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return {};
    static constexpr unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i)
        if (h[i] != kSig[i]) return {};
    if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return {};
    auto be = [&](int at) {
        return (std::uint32_t(h[at]) << 24) | (std::uint32_t(h[at + 1]) << 16) |
               (std::uint32_t(h[at + 2]) << 8) | std::uint32_t(h[at + 3]);
    };
    return {static_cast<float>(be(16)), static_cast<float>(be(20))};
}

Entry& Lookup(std::string_view name) {
    auto& cache = Cache();
    auto it = cache.find(std::string(name));
    if (it != cache.end()) return it->second;
    Entry e;
    if (PlainName(name)) {
        const std::string rel = "sprites/" + std::string(name) + ".png";
        if (Resources::Exists(rel)) e.file = Resources::Resolve(rel);
    }
    if (e.file) {
        e.size = PngSize(*e.file);
        if (e.size.x <= 0 || e.size.y <= 0) {
            LogWarning(fmt::format("sprite '{}': {} is not a readable PNG; drawn without art", name,
                                   e.file->string()));
            e.file.reset();
            e.size = {};
        }
    }
    return cache.emplace(std::string(name), std::move(e)).first->second;
}
}  // namespace

Vector2 SpriteAtlas::NativeSize(std::string_view name) {
    if (name.empty()) return {};
    return Lookup(name).size;
}

std::optional<std::filesystem::path> SpriteAtlas::ImageFile(std::string_view name) {
    if (name.empty()) return std::nullopt;
    return Lookup(name).file;
}

void SpriteAtlas::Register(std::string name, Vector2 pixelSize) {
    Entry& e = Lookup(name);
    e.registered = true;
    e.size = pixelSize;
}

void SpriteAtlas::Clear() {
    Cache().clear();
}

}  // namespace engine
