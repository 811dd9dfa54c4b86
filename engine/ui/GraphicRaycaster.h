#pragma once

#include "engine/objects/Behaviour.h"

namespace engine::ui {

// Makes the graphics of a canvas reachable by pointer raycasts: a graphic
// is a raycast candidate only when a canvas at or above it carries an
// enabled raycaster (the builder's root canvases get one). Graphics of
// world-space canvases are not raycast.
class GraphicRaycaster : public Behaviour {
  public:
    GraphicRaycaster() = default;
};

}  // namespace engine::ui
