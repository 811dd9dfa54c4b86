#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine::sdl {

class FrameRenderer;

// Draws frames with SDL's software renderer on a memory surface: no
// display, window or video driver needed. The surface follows ui::Screen's
// size. This is the path of --screenshot and of ScreenCapture.
class OffscreenBackend : public RenderBackend {
  public:
    OffscreenBackend();
    ~OffscreenBackend() override;

    // False when SDL could not start (then every call fails with a warning).
    bool ok() const { return ok_; }

    std::optional<RgbImage> CaptureFrame() override;
    std::vector<std::uint8_t> EncodePng(const RgbImage& image) override;

    // Writes an image as a PNG file, whole or not at all (FileAccess::
    // WriteAtomically); false and *error on failure, the old file untouched.
    static bool SavePng(const RgbImage& image, const std::filesystem::path& path,
                        std::string* error = nullptr);
    // Draws the current frame and writes it as a PNG file.
    bool SaveScreenshot(const std::filesystem::path& path, std::string* error = nullptr);

  private:
    bool Prepare(int width, int height);
    void Release();

    bool ok_ = false;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameRenderer> frame_;
};

}  // namespace engine::sdl
