#pragma once

#include "engine/math/Vector3.h"
#include "game/core/SingletonDestroy.h"
#include "game/modes/field/TeamSide.h"

namespace engine {
class Camera;
}

// The element team on the field (side 0): the zone's heroes of the running
// fight, their deaths, the wipe-out that loses the fight, and the dragging
// of a hero while the fight runs (its place is kept for the zone's later
// fights). The targeting reads it while the play mode is the element mode.
// One per element scene.
class ElementSpawnPlayer : public SingletonDestroy<ElementSpawnPlayer>, public TeamSide {
  public:
    static constexpr int TYPE_GROUP = 0;
    // Where a dragged hero may stand.
    static constexpr float kMinX = -5.0f, kMaxX = 2.0f, kMinY = -2.0f, kMaxY = 2.0f;

    engine::Camera* mainCamera = nullptr;
    AbsPlayerController* cacheSelectHero = nullptr;
    engine::Vector3 offset;  // hero minus pointer at the press

    ElementSpawnPlayer() : TeamSide(TYPE_GROUP) {}

    // The target list from the standing heroes and a new damage map in
    // Context, each hero at 0.
    void Init() override;
    const IObjectList& GetPlayerByTypeObject() const { return *lsObject; }
    // On OnElementEndBattle: after a loss the side is cleared; every bullet goes.
    void OnElementEnd(bool isWin);
    // On OnPlayerDie, for a hero of this side only.
    void OnPlayerDie(AbsPlayerController* unit);
    // Removes every hero (a new fight's spawn).
    void Clear();

    // Dragging (world points): a press picks a hero of this side, a move
    // places it inside the band, a release saves its place in the zone's team.
    void MouseDown(engine::Vector3 p);
    void MouseMove(engine::Vector3 p);
    void MouseUp();

    // The place for the pointer with the press's offset, inside the band.
    engine::Vector3 DragPosition(engine::Vector3 pointer) const;

  protected:
    void OnCreated() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    bool listening_ = false;
};
