/*
 * Renders a frame into a memory surface and turns it into RGB bytes or a PNG. CaptureFrame has
 * Prepare match surface, software renderer and FrameRenderer to the screen size, draws, then
 * copies the pixels out. Encode wraps such an image in a surface and lets SDL_image write through
 * a small in-memory stream; EncodePng returns those bytes and SavePng puts them in a file.
 * SaveScreenshot chains capture and save.
 */
#include "engine/sdl/OffscreenBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/platform/FileAccess.h"
#include "engine/platform/Log.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/ui/Screen.h"

namespace engine::sdl {

namespace {
// An SDL_RWops that appends to a byte vector (PNG encoding into memory).
struct MemoryWriter {
    // Borrowed from Encode, which keeps both the vector and this struct alive until the stream is
    // closed.
    std::vector<std::uint8_t>* out;
    Sint64 pos = 0;
};

Sint64 MemSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<MemoryWriter*>(rw->hidden.unknown.data1)->out->size());
}
Sint64 MemSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* w = static_cast<MemoryWriter*>(rw->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? w->pos
                                          : static_cast<Sint64>(w->out->size());
    // A seek before the start is refused and leaves the position alone. One past the end is
    // allowed; the next write fills the gap with zeros.
    if (base + offset < 0) return -1;
    w->pos = base + offset;
    return w->pos;
}
size_t MemRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
size_t MemWrite(SDL_RWops* rw, const void* data, size_t size, size_t num) {
    auto* w = static_cast<MemoryWriter*>(rw->hidden.unknown.data1);
    const size_t n = size * num;
    // Writes may overwrite earlier bytes as well as append: at position 8, 13 bytes end at 21, and
    // the vector grows only if it is shorter than that.
    const size_t end = static_cast<size_t>(w->pos) + n;
    if (w->out->size() < end) w->out->resize(end);
    std::memcpy(w->out->data() + w->pos, data, n);
    w->pos = static_cast<Sint64>(end);
    // SDL expects the number of objects written, not of bytes.
    return num;
}
int MemClose(SDL_RWops* rw) {
    // Frees the stream object alone; the writer lives on Encode's stack and the bytes belong to
    // its result.
    SDL_FreeRW(rw);
    return 0;
}

// A surface viewing the image's bytes (no copy); free it before the image goes.
SDL_Surface* View(const RgbImage& image) {
    // Rows are packed without padding, so the pitch is width * 3: 10 pixels take 30 bytes. The
    // const_cast satisfies SDL's signature; encoding only reads the pixels.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                              image.height, 24, image.width * 3, SDL_PIXELFORMAT_RGB24);
}

bool Valid(const RgbImage& image) {
    // A 4x2 image must hold exactly 24 bytes, since View hands SDL the raw pointer with no length.
    // The cast makes the product size_t rather than int.
    return !image.empty() && image.pixels.size() == static_cast<std::size_t>(image.width) * image.height * 3;
}
}  // namespace

OffscreenBackend::OffscreenBackend() {
    std::string error;
    ok_ = SdlLibraries::Ensure(&error);
}

OffscreenBackend::~OffscreenBackend() {
    Release();
}

void OffscreenBackend::Release() {
    frame_.reset();  // its textures belong to the renderer
    // The renderer draws into the surface, so it goes first. Nulling both pointers makes a
    // repeated Release harmless.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

bool OffscreenBackend::Prepare(int width, int height) {
    if (!ok_) return false;
    if (surface_ && surface_->w == width && surface_->h == height) return true;
    Release();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!surface_ || !renderer_) {
        LogWarning(fmt::format("offscreen drawing: cannot make a {}x{} surface ({})", width, height,
                               SDL_GetError()));
        // Drops a surface whose renderer failed; otherwise the next call would find the size
        // matching and return true without a frame_.
        Release();
        return false;
    }
    frame_ = std::make_unique<FrameRenderer>(renderer_);
    return true;
}

std::optional<RgbImage> OffscreenBackend::CaptureFrame() {
    const int w = ui::Screen::width(), h = ui::Screen::height();
    if (!Prepare(w, h)) {
        LogWarning("screen capture: offscreen drawing is not available");
        return std::nullopt;
    }
    frame_->Draw(w, h);
    // SDL may still hold queued draw commands, and the pixels are read straight from the surface
    // below.
    SDL_RenderFlush(renderer_);
    RgbImage image;
    image.width = w;
    image.height = h;
    image.pixels.resize(static_cast<std::size_t>(w) * h * 3);
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    for (int y = 0; y < h; ++y) {
        // Steps by pitch, in bytes, because surface rows may be padded; the output rows are not.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) +
                                                          y * surface_->pitch);
        std::uint8_t* out = image.pixels.data() + static_cast<std::size_t>(y) * w * 3;
        for (int x = 0; x < w; ++x) {
            const Uint32 p = row[x];  // ARGB8888
            // The casts keep the low byte of each shift: 0xFF314D79 gives 0x31, 0x4D, 0x79, and
            // alpha is dropped.
            out[x * 3 + 0] = static_cast<std::uint8_t>(p >> 16);
            out[x * 3 + 1] = static_cast<std::uint8_t>(p >> 8);
            out[x * 3 + 2] = static_cast<std::uint8_t>(p);
        }
    }
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    return image;
}

namespace {
// PNG bytes of a valid image; empty, with *why set, when encoding failed.
std::vector<std::uint8_t> Encode(const RgbImage& image, std::string& why) {
    std::vector<std::uint8_t> out;
    SDL_Surface* view = View(image);
    SDL_RWops* rw = view ? SDL_AllocRW() : nullptr;
    if (!rw) {
        if (view) SDL_FreeSurface(view);
        why = SDL_GetError();
        return out;
    }
    MemoryWriter writer{&out};
    rw->size = MemSize;
    rw->seek = MemSeek;
    rw->read = MemRead;
    rw->write = MemWrite;
    rw->close = MemClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &writer;
    // The 1 hands rw over to be closed through MemClose, so it is not freed here.
    const int rc = IMG_SavePNG_RW(view, rw, 1);
    SDL_FreeSurface(view);
    if (rc != 0) {
        why = IMG_GetError();
        // Callers take an empty result as failure, so partly written bytes must not remain.
        out.clear();
    }
    return out;
}
}  // namespace

std::vector<std::uint8_t> OffscreenBackend::EncodePng(const RgbImage& image) {
    if (!ok_ || !Valid(image)) {
        LogWarning("PNG encoding: no image or no SDL");
        return {};
    }
    std::string why;
    std::vector<std::uint8_t> out = Encode(image, why);
    if (out.empty()) LogWarning("PNG encoding: " + why);
    return out;
}

bool OffscreenBackend::SavePng(const RgbImage& image, const std::filesystem::path& path, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = why;
        LogWarning("PNG: " + why);
        return false;
    };
    // This method is static and has no ok_ to consult, so it asks for the libraries itself.
    if (!SdlLibraries::Ensure()) return fail("SDL is not available");
    if (!Valid(image)) return fail("no image to write");
    std::string why;
    const std::vector<std::uint8_t> png = Encode(image, why);
    if (png.empty()) return fail(fmt::format("cannot encode {} ({})", path.string(), why));
    // Whole or not at all: a full disk must not leave a truncated PNG over a good one.
    if (!FileAccess::WriteAtomically(path, png, &why)) return fail(why);
    return true;
}

bool OffscreenBackend::SaveScreenshot(const std::filesystem::path& path, std::string* error) {
    auto image = CaptureFrame();
    if (!image) {
        if (error) *error = "the frame could not be drawn";
        return false;
    }
    return SavePng(*image, path, error);
}

}  // namespace engine::sdl
