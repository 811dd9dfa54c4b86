#pragma once

#include <cstdlib>
#include <filesystem>

#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/SdlLibraries.h"

namespace testing_support {

// What an offscreen picture of the game needs: the SDL libraries, the
// source tree's assets (MS_SOURCE_DIR, set by CTest) and sprite atlases
// read afresh from them; the atlases and the asset root are forgotten again
// when it goes. Header only: the SDL backend is linked by the suites that draw.
class ShotAssets {
  public:
    ShotAssets() = default;
    ShotAssets(const ShotAssets&) = delete;
    ShotAssets& operator=(const ShotAssets&) = delete;
    ~ShotAssets() { Close(); }

    // False when SDL or the assets cannot be had.
    bool Open() {
        if (!engine::sdl::SdlLibraries::Ensure()) return false;
        const char* root = std::getenv("MS_SOURCE_DIR");
        if (!engine::Resources::SetRoot(std::filesystem::path(root ? root : ".") / "assets")) return false;
        engine::SpriteAtlas::Clear();
        open_ = true;
        return true;
    }

    // Forgets the atlases and the asset root (once; also at the end of its life).
    void Close() {
        if (!open_) return;
        open_ = false;
        engine::SpriteAtlas::Clear();
        engine::Resources::ClearRoot();
    }

  private:
    bool open_ = false;
};

}  // namespace testing_support
