#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/RgbImage.h"

namespace engine {

// What the engine asks of a drawing backend (the SDL one, a window or an
// offscreen surface). Headless runs install none: the models still run,
// nothing is drawn, and a screen capture finds no picture.
class RenderBackend {
  public:
    virtual ~RenderBackend();

    // Draws the current world and UI as the screen shows them now, at the
    // screen's size, and returns the picture; nullopt (and a warning) on failure.
    virtual std::optional<RgbImage> CaptureFrame() = 0;
    // PNG bytes of an image; empty (and a warning) on failure.
    virtual std::vector<std::uint8_t> EncodePng(const RgbImage& image) = 0;

    // The backend in use; nullptr in a headless run without one.
    static RenderBackend* Current();
    // Installs one (nullptr: none); the caller keeps ownership. When none is
    // installed the capture factory (if set) makes one on first need.
    static void SetCurrent(RenderBackend* backend);
    // Makes an offscreen backend on demand (set by the executable or a test).
    static void SetCaptureFactory(std::function<std::unique_ptr<RenderBackend>()> factory);
    // Current(), else one made by the factory and kept; nullptr when neither.
    static RenderBackend* ForCapture();
};

}  // namespace engine
