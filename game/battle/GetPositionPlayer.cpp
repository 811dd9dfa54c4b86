/*
 * Finds a place for a new player unit. InitFindEmptyPosition turns part of the camera's view, 0.22
 * to 0.5 across and 0.3 to 0.6 up, into corners and cell steps, and has to run before positions
 * mean anything. GetEmptyPosition then marks which cells are occupied, picks one by chance or by
 * scan, and remembers it so that the next pick differs. The UserDataLinks::EmptyFieldPosition link
 * gives access to it without naming the manager.
 */
#include "game/battle/GetPositionPlayer.h"

#include "engine/objects/Transform.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/IPlayerManager.h"
#include "game/battle/PlayerManagers.h"
#include "game/core/Context.h"
#include "game/data/UserDataLinks.h"

void GetPositionPlayer::OnCreated() {
    Singleton<GetPositionPlayer>::OnCreated();
    UserDataLinks::EmptyFieldPosition = [] {
        // Looked up on each call, so the link keeps no pointer to the manager; without one it
        // answers with the zero vector.
        GetPositionPlayer* grid = GetPositionPlayer::Peek();
        return grid ? grid->GetEmptyPosition() : engine::Vector3{};
    };
}

void GetPositionPlayer::OnDestroy() {
    // A duplicate being destroyed must not cut the link of the live manager.
    if (!Peek() || Peek() == this) UserDataLinks::EmptyFieldPosition = nullptr;
}

void GetPositionPlayer::Start() {
    InitFindEmptyPosition();
}

void GetPositionPlayer::InitFindEmptyPosition(engine::Camera* camera) {
    mainCamera = camera ? camera : engine::Camera::main();
    if (!mainCamera) return;
    // Clear of the main screen's panels (damage board on the left, production
    // panel below, stage and boss bars above) with room for a unit's size.
    minNewPosition = mainCamera->ViewportToWorldPoint({0.22f, 0.3f, 0.0f});
    maxNewPosition = mainCamera->ViewportToWorldPoint({0.5f, 0.6f, 0.0f});
    minNewPosition.z = 0.0f;
    maxNewPosition.z = 0.0f;
    // 8 points have 7 gaps: an area 7 wide gives steps of 1, with the last column right on the
    // edge.
    const float cells = static_cast<float>(kGrid - 1);
    xSize = (maxNewPosition.x - minNewPosition.x) / cells;
    ySize = (maxNewPosition.y - minNewPosition.y) / cells;
    posXMoveMin = mainCamera->ViewportToWorldPoint({0.2f, 0.0f, 0.0f}).x;
}

engine::Vector3 GetPositionPlayer::CellPosition(int i, int j) const {
    return {minNewPosition.x + xSize * static_cast<float>(i),
            minNewPosition.y + ySize * static_cast<float>(j), 0.0f};
}

bool GetPositionPlayer::IsSpotOccupied(engine::Vector3 spot) const {
    if (Context::modePlay != MODE_PLAY::NORMAL_MODE) return false;
    // The main field's lists, as its manager registers them.
    const IPlayerManager* field = PlayerManagers::ForMode(MODE_PLAY::NORMAL_MODE);
    if (!field) return false;
    // The test is strict: a unit exactly 1.5 away leaves the spot free.
    auto near = [&spot](const IPlayerManager::PlayerList& units) {
        for (const AbsPlayerController* unit : units)
            if (unit && engine::Vector3::Distance(unit->transform()->position(), spot) < EMPTY_RADIUS)
                return true;
        return false;
    };
    return near(field->GetPlayerElite()) || near(field->GetPlayerNormal());
}

engine::Vector3 GetPositionPlayer::Take(int i, int j) {
    xCache = i;
    yCache = j;
    return CellPosition(i, j);
}

engine::Vector3 GetPositionPlayer::GetEmptyPosition() {
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) grid[i][j] = IsSpotOccupied(CellPosition(i, j));

    engine::Vector3 out;
    bool found = false;
    for (int t = 0; t < EMPTY_POSITION_RANDOM_TIME && !found; ++t) {
        // The draw excludes its upper bound: the last row and column are left to the scan.
        int i = engine::Random::Range(0, kGrid - 1);
        int j = engine::Random::Range(0, kGrid - 1);
        if (Takeable(i, j)) {
            out = Take(i, j);
            found = true;
        }
    }
    // Takes the free cell with the lowest i, then the lowest j.
    for (int i = 0; i < kGrid && !found; ++i)
        for (int j = 0; j < kGrid && !found; ++j)
            if (Takeable(i, j)) {
                out = Take(i, j);
                found = true;
            }
    // Also reached when the only free cell is the one handed out last; the remembered cell then
    // stays as it was.
    if (!found)
        out = {engine::Random::Range(minNewPosition.x, maxNewPosition.x),
               engine::Random::Range(minNewPosition.y, maxNewPosition.y), 0.0f};
    out.z = Context::selectedHero ? 5.0f : 0.0f;
    return out;
}
