#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A sound loaded from a WAV file of the assets folder (PCM, 8 or 16 bit,
// mono or stereo). The bytes are kept as stored so a mixing backend can
// decode them itself; the length comes from the header.
class AudioClip {
  public:
    std::string name;     // the asset name it was loaded from
    float length = 0.0f;  // seconds
    int frequency = 0;    // samples per second
    int channels = 0;
    std::string bytes;  // the whole file

    // The clip of an asset ("sounds/click.wav"); loaded once and shared.
    // nullptr (and a logged warning) when missing or not a PCM WAV file.
    static std::shared_ptr<const AudioClip> Load(std::string_view assetName);
    // Reads a WAV file's header; nullptr and *error when it is no PCM WAV.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::string bytes,
                                              std::string* error = nullptr);
    // Drops the loaded clips (tests, a new assets folder).
    static void ClearCache();
};

}  // namespace engine
