/*
 * Checks how a screenshot reaches the disk: whole, or not at all. The tests put an old file in a
 * temporary folder, save a noise image over it through OffscreenBackend::SavePng, then read the
 * bytes back and count the folder's entries to see that no temporary file stayed. One test lowers
 * the file size limit of the process while it saves, so the write breaks off partway. Refused
 * targets must leave an error that names the path.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/RgbImage.h"
#include "engine/sdl/OffscreenBackend.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::RgbImage;
using engine::sdl::OffscreenBackend;
using testing_support::TempDir;

namespace {

// Noise, so the PNG is far larger than a few kilobytes.
RgbImage Noise(int w, int h) {
    RgbImage image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 3)};
    std::uint32_t x = 12345;
    for (auto& b : image.pixels) {
        // The sum wraps modulo 2^32, and the top byte is taken because the low bits of such a
        // generator repeat after short periods, which would let the PNG compress well.
        x = x * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(x >> 24);
    }
    return image;
}

std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::size_t FilesIn(const std::filesystem::path& dir) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

// While it lives, files of this process cannot grow past `bytes` (a write
// past it fails as a full disk's would, instead of raising SIGXFSZ).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // The signal is ignored before the limit drops, and the destructor raises the limit before
        // it restores the handler, so no write meets the low limit with the old handler in place.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(ScreenshotWriteTest, ReplacesTheOldFileWholeAndLeavesNoTemporaryFile) {
    TempDir dir;
    const auto file = dir / "shot.png";
    std::ofstream(file) << "old screenshot";
    std::string error;
    ASSERT_TRUE(OffscreenBackend::SavePng(Noise(64, 64), file, &error)) << error;
    EXPECT_EQ(Read(file).substr(1, 3), "PNG");
    EXPECT_EQ(FilesIn(dir.Path()), 1u);
}

TEST(ScreenshotWriteTest, AWriteThatCannotFinishFailsAndKeepsTheOldFile) {
    TempDir dir;
    const auto file = dir / "shot.png";
    std::ofstream(file) << "old screenshot";
    testing_support::LogCapture log;
    std::string error;
    bool written = true;
    {
        // 256 x 256 x 3 is 196,608 bytes of noise, far past 4096. The scope ends before the
        // checks, so they run under the old limit.
        FileSizeLimit limit(4096);
        written = OffscreenBackend::SavePng(Noise(256, 256), file, &error);
    }
    EXPECT_FALSE(written);
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    EXPECT_EQ(Read(file), "old screenshot");
    EXPECT_EQ(FilesIn(dir.Path()), 1u);  // the temporary file is gone
}

TEST(ScreenshotWriteTest, DevicesFoldersAndMissingFoldersAreRefused) {
    TempDir dir;
    testing_support::LogCapture log;
    for (const std::filesystem::path& target :
         {std::filesystem::path("/dev/full"), dir.Path(), dir / "missing" / "shot.png"}) {
        std::string error;
        EXPECT_FALSE(OffscreenBackend::SavePng(Noise(8, 8), target, &error)) << target;
        EXPECT_NE(error.find(target.string()), std::string::npos) << error;
    }
}

}  // namespace
