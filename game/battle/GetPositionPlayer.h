#pragma once

#include <array>

#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"

namespace engine {
class Camera;
}

// Free spots for new player units on an 8 x 8 grid over the left part of
// the screen, away from the units already standing on the main field. A
// persistent manager; the grid follows the main camera when it starts.
class GetPositionPlayer : public Singleton<GetPositionPlayer> {
  public:
    static constexpr float EMPTY_RADIUS = 1.5f;
    static constexpr int EMPTY_POSITION_RANDOM_TIME = 5;
    static constexpr int kGrid = 8;

    engine::Camera* mainCamera = nullptr;
    engine::Vector3 minNewPosition, maxNewPosition;     // corners of the spawn area (z = 0)
    float xSize = 0.0f, ySize = 0.0f;                   // cell spacing
    float posXMoveMin = 0.0f;                           // the leftmost x a dragged unit may take
    int xCache = 0, yCache = 0;                         // the last cell handed out
    std::array<std::array<bool, kGrid>, kGrid> grid{};  // occupancy at the last request

    // The spawn area from viewport (0.05, 0.2) to (0.5, 0.75) of the camera
    // (the main one when none is given); nothing without a camera.
    void InitFindEmptyPosition(engine::Camera* camera = nullptr);
    // A free cell that is not the last one handed out (5 random tries over
    // all but the last row and column, then a scan), else a random point of
    // the spawn area; z is 5 while a hero is selected.
    engine::Vector3 GetEmptyPosition();
    // In the normal play mode: a hero, then a novice, of the main field
    // stands closer than EMPTY_RADIUS. Never in the other modes.
    bool IsSpotOccupied(engine::Vector3 spot) const;
    // Where cell (i, j) stands.
    engine::Vector3 CellPosition(int i, int j) const;

  protected:
    // Answers the player model's free-spot link.
    void OnCreated() override;
    void OnDestroy() override;
    void Start() override;

  private:
    bool Takeable(int i, int j) const { return !grid[i][j] && !(i == xCache && j == yCache); }
    engine::Vector3 Take(int i, int j);
};
