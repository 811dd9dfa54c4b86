#pragma once

#include <vector>

#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

// One scrolling layer of the main field's scenery and the copy that tiles next to it.
struct ParallaxElement {
    engine::Ref<engine::GameObject> objLayer;
    engine::Ref<engine::GameObject> objLayerClone;
    // Current scroll speed along x (negative: toward -x).
    float speed = -2.0f;
    // The resting speed, taken from speed at start.
    float speedCache = -2.0f;
    float width = 0.0f;
    // The layer's and its copy's renderers, in pairs.
    std::vector<engine::Renderer*> renderers;
    // Tiling width: width x 0.905.
    float maxWidth = 0.0f;
};
