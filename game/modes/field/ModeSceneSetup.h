#pragma once

namespace engine {
class Camera;
}

// What every side mode's battle scene needs before its own objects: the
// battle camera and bounds, the stat models, the battle effects and the
// bullet pools.
class ModeSceneSetup {
  public:
    ModeSceneSetup() = delete;
    // On the camera (a new main camera when none is given); that camera.
    static engine::Camera* Prepare(engine::Camera* camera);
};
