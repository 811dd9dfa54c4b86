#pragma once

namespace engine {
class Camera;
}
class ElementSpawner;

// The element scene's objects in one place: the side modes' battle set-up,
// the element team's manager, the fight's bullet passes and the spawner
// over them. The scene's builder calls Build once.
class ElementScene {
  public:
    // Builds on the camera (a new main camera when none is given); the spawner.
    static ElementSpawner* Build(engine::Camera* camera = nullptr);
};
