/*
 * Turns asset names into files under one root folder and reads them. The root is shared by the
 * whole process behind a mutex; it is either set explicitly or searched for on first use. A lookup
 * takes a copy of the root, checks the name as text, tries a few suffixes, and then checks that
 * the real path, with links followed, is still under the root. The loaders build on that same
 * lookup.
 */
#include "engine/resources/Resources.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/platform/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// The mutex guards both other fields.
struct RootState {
    std::mutex mutex;
    fs::path root;
    bool searched = false;  // a lazy search ran (or a root was set)
};

// Built on first use, so code running during static initialisation can already call it.
RootState& State() {
    static RootState s;
    return s;
}

// Empty when path is a readable directory, else why not.
std::string CheckFolder(const fs::path& path) {
    if (path.empty()) return "no assets folder given";
    std::error_code ec;
    const auto st = fs::status(path, ec);
    if (ec || !fs::exists(st)) return fmt::format("assets folder {} does not exist", path.string());
    if (!fs::is_directory(st)) return fmt::format("assets folder {} is not a directory", path.string());
    // A directory needs the execute permission as well, or the files inside cannot be reached.
    if (::access(path.c_str(), R_OK | X_OK) != 0)
        return fmt::format("assets folder {} cannot be read", path.string());
    return {};
}

// Follows links where the path exists; otherwise falls back to an absolute path tidied as text
// only.
fs::path Canonical(const fs::path& p) {
    std::error_code ec;
    fs::path c = fs::canonical(p, ec);
    return ec ? fs::absolute(p, ec).lexically_normal() : c;
}

// True when inner (canonical) lies inside root (canonical).
bool Inside(const fs::path& root, const fs::path& inner) {
    // Compares whole path components, so /data/assets2 does not count as inside /data/assets, as
    // it would with a string prefix.
    auto r = root.begin(), i = inner.begin();
    for (; r != root.end(); ++r, ++i) {
        if (r->empty() && std::next(r) == root.end()) break;  // trailing separator
        if (i == inner.end() || *r != *i) return false;
    }
    return true;
}

// Why a name may not be used, or empty when it may.
std::string CheckName(std::string_view name) {
    if (name.empty()) return "empty asset name";
    if (name.find('\0') != std::string_view::npos) return "asset name holds a NUL character";
    const fs::path p{std::string(name)};
    if (p.is_absolute() || p.has_root_directory() || p.has_root_name())
        return "absolute asset names are not allowed";
    // Only a component that is exactly ".." is refused; a name such as "a..b" passes.
    for (const auto& part : p)
        if (part == "..") return "asset names may not hold \"..\"";
    return {};
}

std::optional<fs::path> ResolveIn(const fs::path& root, std::string_view name, bool quiet) {
    if (std::string why = CheckName(name); !why.empty()) {
        if (!quiet) LogError(fmt::format("Resources: refused asset \"{}\": {}", name, why));
        return std::nullopt;
    }
    if (root.empty()) {
        if (!quiet) LogWarning(fmt::format("Resources: asset \"{}\" not found: no assets folder", name));
        return std::nullopt;
    }
    // The order decides which file wins: the exact name comes first, then "x.csv" before "x.json".
    static constexpr std::array<std::string_view, 4> kSuffixes = {"", ".csv", ".json", ".txt"};
    for (std::string_view suffix : kSuffixes) {
        fs::path candidate = root / (std::string(name) + std::string(suffix));
        std::error_code ec;
        if (!fs::exists(candidate, ec)) continue;
        // Links are followed before the check, because a link inside the root may point elsewhere.
        // Such a candidate ends the search instead of letting a later suffix match.
        fs::path real = fs::weakly_canonical(candidate, ec);
        if (ec || !Inside(root, real)) {
            if (!quiet)
                LogError(
                    fmt::format("Resources: refused asset \"{}\": it leads outside the assets folder", name));
            return std::nullopt;
        }
        // A directory does not match, so with a folder "config" beside "config.json" the name
        // "config" goes on to the file.
        if (fs::is_regular_file(real, ec)) return real;
    }
    if (!quiet) LogWarning(fmt::format("Resources: asset \"{}\" not found in {}", name, root.string()));
    return std::nullopt;
}

std::optional<std::string> ReadFile(const fs::path& path, std::string_view name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LogError(fmt::format("Resources: cannot open asset \"{}\" ({})", name, path.string()));
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file sets the fail bit on the buffer, not on the input, so it gives an empty string
    // rather than an error.
    if (in.bad()) {
        LogError(fmt::format("Resources: cannot read asset \"{}\" ({})", name, path.string()));
        return std::nullopt;
    }
    return std::move(buffer).str();
}

fs::path ExecutableDir(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !exe.empty()) return exe.parent_path();
    // Without a slash the command was found through PATH, so argv0 says nothing about its folder.
    if (argv0 && *argv0 && std::string_view(argv0).find('/') != std::string_view::npos)
        return Canonical(argv0).parent_path();
    return {};
}

}  // namespace

bool Resources::SetRoot(const fs::path& path, std::string* error) {
    // Checked before the lock is taken and before anything is stored, so a failure leaves the old
    // root in place.
    std::string why = CheckFolder(path);
    if (!why.empty()) {
        if (error) *error = std::move(why);
        return false;
    }
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.root = Canonical(path);
    s.searched = true;
    if (error) error->clear();
    return true;
}

fs::path Resources::Root() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.searched) {
        // Set before the outcome is known, so a failed search is not repeated on each lookup;
        // ClearRoot allows another. The search runs with the mutex held, so FindDefaultRoot must
        // not call Root or SetRoot.
        s.searched = true;
        if (auto found = FindDefaultRoot(nullptr)) s.root = *found;
    }
    return s.root;
}

void Resources::ClearRoot() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.root.clear();
    s.searched = false;
}

std::optional<fs::path> Resources::FindDefaultRoot(const char* argv0) {
    std::vector<fs::path> candidates;
    for (const fs::path& dir : {ExecutableDir(nullptr), ExecutableDir(argv0)}) {
        if (dir.empty()) continue;
        fs::path up = dir;
        // For /opt/game/bin this adds the assets folders of /opt/game/bin, /opt/game, /opt and /.
        // Past the top, parent_path stays at /, which only repeats a candidate.
        for (int i = 0; i < 4; ++i, up = up.parent_path()) candidates.push_back(up / "assets");
        candidates.push_back(dir.parent_path() / "share" / "mergesquad" / "assets");
    }
    if (const char* src = std::getenv("MS_SOURCE_DIR"); src && *src)
        candidates.push_back(fs::path(src) / "assets");
    // The source tree this file was compiled from (engine/resources/Resources.cpp).
    const fs::path self(__FILE__);
    // The path may be relative, depending on how the compiler was called, and then says nothing
    // about the tree. The three parents strip the file name, "resources" and "engine".
    if (self.is_absolute()) candidates.push_back(self.parent_path().parent_path().parent_path() / "assets");

    // The first usable folder wins, so the order in which candidates were added is their priority.
    for (const auto& c : candidates)
        if (CheckFolder(c).empty()) return Canonical(c);
    return std::nullopt;
}

std::optional<fs::path> Resources::Resolve(std::string_view name) {
    return ResolveIn(Root(), name, false);
}

bool Resources::Exists(std::string_view name) {
    return ResolveIn(Root(), name, true).has_value();
}

std::optional<std::string> Resources::LoadBytes(std::string_view name) {
    auto path = Resolve(name);
    if (!path) return std::nullopt;
    return ReadFile(*path, name);
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    auto text = LoadBytes(name);
    // The mark is three bytes long; left in, it would become part of the first word or field a
    // parser reads.
    if (text && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

}  // namespace engine
