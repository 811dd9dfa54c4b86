#pragma once

#include <string>

namespace engine {

// A video by name and length; the frames are the backend's concern.
struct VideoClip {
    std::string name;
    double length = 0.0;  // seconds
    bool operator==(const VideoClip&) const = default;
};

}  // namespace engine
