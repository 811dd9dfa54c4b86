#pragma once

namespace engine {
class Camera;
}
class PlayerInGameManager;
class ShipController;
class SuppliesController;

// The main scene's field in one place: the spawn grid on the camera, the
// field's unit manager with its bullet pass list, the production ship and
// the supply box. The main scene's builder calls Build once, after its
// camera exists; the field rebuilds its units when the scene has loaded
// (OnFinishLoadScene).
class MainField {
  public:
    PlayerInGameManager* field = nullptr;
    ShipController* ship = nullptr;
    SuppliesController* supplies = nullptr;

    // Builds the field's objects on the camera (the main camera when none is given).
    static MainField Build(engine::Camera* camera = nullptr);
};
