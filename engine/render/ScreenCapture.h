#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RgbImage.h"

namespace engine {

// Screenshots for sharing: the screen as a 24-bit RGB image, PNG bytes,
// and a file in the application's temporary cache folder. Drawn by the
// installed backend (RenderBackend::ForCapture), the same offscreen path as
// the executable's --screenshot; without one every call fails with a
// logged warning and changes nothing.
class ScreenCapture {
  public:
    // The screen as it would show now.
    static std::optional<RgbImage> CaptureScreen();
    // PNG encoding of an image; empty on failure.
    static std::vector<std::uint8_t> EncodeToPNG(const RgbImage& image);
    // Captures, encodes and writes the PNG to path; false and *error on failure.
    static bool CaptureToFile(const std::filesystem::path& path, std::string* error = nullptr);
    // Same into Application::CacheDir()/fileName; fileName must be a plain
    // file name (no folders). Returns the file written.
    static std::optional<std::filesystem::path> CaptureToCache(std::string_view fileName);
};

}  // namespace engine
