/*
 * Tracks the installed backend, which the caller owns, apart from a capture backend owned here and
 * made lazily. An installed backend takes precedence in ForCapture.
 */
#include "engine/render/RenderBackend.h"

namespace engine {

namespace {
RenderBackend* gCurrent = nullptr;
std::function<std::unique_ptr<RenderBackend>()> gFactory;
std::unique_ptr<RenderBackend> gMade;
}  // namespace

RenderBackend::~RenderBackend() {
    if (gCurrent == this) gCurrent = nullptr;
}

RenderBackend* RenderBackend::Current() {
    return gCurrent;
}

void RenderBackend::SetCurrent(RenderBackend* backend) {
    gCurrent = backend;
}

void RenderBackend::SetCaptureFactory(std::function<std::unique_ptr<RenderBackend>()> factory) {
    // Destroys the earlier capture backend, so pointers from ForCapture must not be kept across
    // this call.
    gMade.reset();
    gFactory = std::move(factory);
}

RenderBackend* RenderBackend::ForCapture() {
    if (gCurrent) return gCurrent;
    if (!gMade && gFactory) gMade = gFactory();
    return gMade.get();
}

}  // namespace engine
