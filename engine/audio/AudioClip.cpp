/*
 * Turns WAV files into shared clips. Load looks in a cache keyed by asset name; on a miss it reads
 * the asset, has FromWav check the header and stores the clip. A failed load is logged but not
 * cached, so the next Load of that name tries again. The mutex guards only the cache, not the
 * reading and parsing.
 */
#include "engine/audio/AudioClip.h"

#include <map>
#include <mutex>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

std::mutex gCacheMutex;
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> gCache;

// The caller must make sure that at + 4 bytes exist. The casts to unsigned char stop bytes above
// 0x7F from sign-extending into the higher ones.
std::uint32_t Le32(const std::string& b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t Le16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

constexpr std::uint32_t kMinRate = 1000;
constexpr std::uint32_t kMaxRate = 384000;

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::string bytes, std::string* error) {
    auto fail = [&](const char* why) -> std::shared_ptr<AudioClip> {
        if (error) *error = why;
        return nullptr;
    };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return fail("not a RIFF WAVE file");
    int format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0, dataSize = 0;
    bool haveFormat = false, haveData = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = Le32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap, whereas
        // body + size could where size_t has 32 bits.
        if (size > bytes.size() - body) return fail("a chunk runs past the end of the file");
        // The fields read below end at body + 16; a shorter fmt chunk is skipped and ends in the
        // "no fmt or data chunk" error.
        if (bytes.compare(at, 4, "fmt ") == 0 && size >= 16) {
            format = Le16(bytes, body);
            channels = Le16(bytes, body + 2);
            rate = Le32(bytes, body + 4);
            bits = Le16(bytes, body + 14);
            haveFormat = true;
        } else if (bytes.compare(at, 4, "data") == 0) {
            dataSize = size;
            haveData = true;
        }
        // Chunks are padded to an even length that size leaves out: a 5-byte chunk at 12 has its
        // body at 20 and the next chunk at 26.
        at = body + size + (size & 1u);
    }
    if (!haveFormat || !haveData) return fail("no fmt or data chunk");
    if (format != 1) return fail("not PCM");
    if (channels < 1 || channels > 2 || (bits != 8 && bits != 16) || rate == 0)
        return fail("unsupported channels, bits or rate");
    // A rate no sound card plays; its product with the frame size would wrap.
    if (rate < kMinRate || rate > kMaxRate) return fail("a sample rate outside 1000 to 384000 Hz");
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->frequency = static_cast<int>(rate);
    clip->channels = channels;
    // Data bytes over bytes per second: 176400 bytes at 44100 Hz, stereo, 16 bit give 176400 /
    // (44100 * 2 * 2) = 1 second.
    clip->length = static_cast<float>(static_cast<double>(dataSize) /
                                      (static_cast<double>(rate) * channels * (bits / 8)));
    clip->bytes = std::move(bytes);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view assetName) {
    {
        std::lock_guard lock(gCacheMutex);
        if (auto it = gCache.find(assetName); it != gCache.end()) return it->second;
    }
    std::optional<std::string> bytes = Resources::LoadBytes(assetName);
    if (!bytes) {
        LogWarning("audio clip '" + std::string(assetName) + "' not found");
        return nullptr;
    }
    std::string error;
    std::shared_ptr<const AudioClip> clip = FromWav(std::string(assetName), std::move(*bytes), &error);
    if (!clip) {
        LogWarning("audio clip '" + std::string(assetName) + "': " + error);
        return nullptr;
    }
    std::lock_guard lock(gCacheMutex);
    // Two threads can miss at once and both load the file; emplace keeps the first clip stored,
    // and both callers get that one.
    return gCache.emplace(std::string(assetName), clip).first->second;
}

void AudioClip::ClearCache() {
    std::lock_guard lock(gCacheMutex);
    // Clips still held by a source stay alive through their shared_ptr.
    gCache.clear();
}

}  // namespace engine
