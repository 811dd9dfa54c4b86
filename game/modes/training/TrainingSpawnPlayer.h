#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "game/core/SingletonDestroy.h"
#include "game/modes/field/TeamSide.h"

namespace engine {
class Camera;
}

// The player's training team on the left of the duel (side 0): its heroes
// in formation order, their tallies, deaths and wipe-out, and the dragging
// of its heroes while the battle is prepared. The targeting reads it while
// the play mode is the training mode. One per training scene.
class TrainingSpawnPlayer : public SingletonDestroy<TrainingSpawnPlayer>, public TeamSide {
  public:
    static constexpr int TYPE_GROUP = 0;
    static constexpr float kFrontMoveSeconds = 2.0f;

    engine::Camera* mainCamera = nullptr;
    AbsPlayerController* cacheSelectHero = nullptr;

    TrainingSpawnPlayer() : TeamSide(TYPE_GROUP) {}

    // The target list, hpMax and new tallies in Context from the standing heroes.
    void Init() override;
    const IObjectList& GetPlayerByTypeObject() const { return *lsObject; }
    // On OnTrainingEndBattle: after a loss the side is cleared; every bullet goes.
    void OnTrainingEnd(bool isWin);
    // On OnPlayerDie, for a hero of this side only.
    void OnPlayerDie(AbsPlayerController* unit);

    // Dragging (world points): a press picks a hero other than the first,
    // a move places it inside the band, a release saves its place.
    void MouseDown(engine::Vector3 p);
    void MouseMove(engine::Vector3 p);
    void MouseUp(engine::Vector3 p);

  protected:
    void OnCreated() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    bool listening_ = false;
};
