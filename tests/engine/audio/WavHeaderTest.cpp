/*
 * Writes two WAV files that differ only in sample rate to a temporary folder and loads them
 * through the resource root. The ordinary one must load with the right length, the absurd one must
 * give null and a warning that names the file. Root and clip cache are global, so the test sets
 * both up and clears them again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

std::string Le(std::uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

std::string Wav(std::uint32_t rate) {
    // 400 bytes of 16-bit stereo at 4 bytes a frame, so 100 frames.
    std::string data(400, '\0');
    std::string fmt = Le(1, 2) + Le(2, 2) + Le(rate, 4) + Le(rate * 4, 4) + Le(4, 2) + Le(16, 2);
    std::string body = "WAVE" + std::string("fmt ") + Le(16, 4) + fmt + "data" + Le(400, 4) + data;
    return "RIFF" + Le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

// A header whose rate wraps the frame arithmetic gave a clip of endless
// length; it is refused with its reason, the sound ones still load.
TEST(WavHeader, ASampleRateNoCardPlaysIsRefusedByName) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir / "sounds");
    std::ofstream(dir / "sounds/good.wav", std::ios::binary) << Wav(44100);
    // 2^30 frames a second times 4 bytes is 2^32, which wraps to 0 in 32 bits; the header's byte
    // rate is therefore 0.
    std::ofstream(dir / "sounds/endless.wav", std::ios::binary) << Wav(1u << 30);
    ASSERT_TRUE(engine::Resources::SetRoot(dir.Path()));
    engine::AudioClip::ClearCache();
    // Has to exist before the loads, or the warning would be missed.
    testing_support::LogCapture log;
    auto good = engine::AudioClip::Load("sounds/good.wav");
    ASSERT_NE(good, nullptr);
    // 400 bytes at 176400 bytes a second, about 2.3 milliseconds.
    EXPECT_NEAR(good->length, 400.0 / (44100 * 4), 1e-6);
    EXPECT_EQ(engine::AudioClip::Load("sounds/endless.wav"), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "audio clip 'sounds/endless.wav': a sample rate outside"));
    engine::AudioClip::ClearCache();
    engine::Resources::ClearRoot();
}

}  // namespace
