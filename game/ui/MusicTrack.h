#pragma once

#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

// One entry of the music track list; several entries may share a name.
struct MusicTrack {
    std::string name;
    std::shared_ptr<const engine::AudioClip> track;
};
