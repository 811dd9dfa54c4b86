/*
 * Reads the current frame through the capture backend, turns it into PNG bytes and stores them on
 * disk. The calls build on each other: CaptureToCache checks a file name and hands a full path to
 * CaptureToFile, which runs CaptureScreen, then EncodeToPNG, then the write. No state is kept
 * here; the backend is asked for again at each step that needs it.
 */
#include "engine/render/ScreenCapture.h"

#include <fstream>

#include "engine/platform/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/time/Application.h"

namespace engine {

std::optional<RgbImage> ScreenCapture::CaptureScreen() {
    RenderBackend* backend = RenderBackend::ForCapture();
    if (!backend) {
        LogWarning("screen capture: no renderer in this run (headless without a drawing backend)");
        return std::nullopt;
    }
    return backend->CaptureFrame();
}

std::vector<std::uint8_t> ScreenCapture::EncodeToPNG(const RgbImage& image) {
    RenderBackend* backend = RenderBackend::ForCapture();
    if (!backend) {
        LogWarning("PNG encoding: no renderer in this run");
        return {};
    }
    // The byte count must match the size exactly: a 2x2 image needs 2 * 2 * 3 = 12 bytes. The cast
    // widens the product, so large sides do not overflow an int.
    if (image.empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 3) {
        LogWarning(fmt::format("PNG encoding: bad image {}x{} with {} bytes", image.width, image.height,
                               image.pixels.size()));
        return {};
    }
    return backend->EncodePng(image);
}

bool ScreenCapture::CaptureToFile(const std::filesystem::path& path, std::string* error) {
    auto fail = [&](std::string why) {
        LogWarning("screen capture: " + why);
        if (error) *error = std::move(why);
        return false;
    };
    auto image = CaptureScreen();
    if (!image) return fail("the screen could not be read");
    std::vector<std::uint8_t> png = EncodeToPNG(*image);
    if (png.empty()) return fail("the picture could not be encoded");
    // Write beside the target, then rename: a failed write never leaves half a file.
    std::filesystem::path tmp = path;
    tmp += ".part";
    {
        // The inner scope closes the stream before the rename below moves the file.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return fail("cannot write " + tmp.string());
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) return fail("cannot write " + tmp.string());
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        // The error_code overload keeps a failed cleanup from throwing; the caller still gets the
        // rename's failure.
        std::filesystem::remove(tmp, ec);
        return fail("cannot write " + path.string());
    }
    return true;
}

std::optional<std::filesystem::path> ScreenCapture::CaptureToCache(std::string_view fileName) {
    const std::filesystem::path name(fileName);
    // "a/b.png" has a parent path and is refused; "." and ".." have none, so they are tested by
    // name.
    if (fileName.empty() || name.has_parent_path() || name.is_absolute() || fileName == "." ||
        fileName == "..") {
        LogWarning(fmt::format("screen capture: '{}' is not a plain file name", fileName));
        return std::nullopt;
    }
    std::filesystem::path path = Application::CacheDir() / name;
    if (!CaptureToFile(path)) return std::nullopt;
    return path;
}

}  // namespace engine
