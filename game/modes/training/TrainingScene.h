#pragma once

namespace engine {
class Camera;
}
class TrainingSpawner;

// The training scene's objects in one place: the battle camera and bounds,
// the stat models, the battle effects, both team managers, the duel's bullet
// passes and the spawner over them. The scene's builder calls Build once.
class TrainingScene {
  public:
    // Builds on the camera (a new main camera when none is given); the spawner.
    static TrainingSpawner* Build(engine::Camera* camera = nullptr);
};
