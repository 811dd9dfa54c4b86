#pragma once

#include "engine/objects/Behaviour.h"
#include "game/modes/field/TeamSide.h"

// The floor's opponent team on the right of the duel (side 1), mirrored:
// its heroes in floor order, their tallies (by instance id), deaths and
// wipe-out.
class TrainingSpawnCompetitor : public engine::Behaviour, public TeamSide {
  public:
    static constexpr int TYPE_GROUP = 1;

    TrainingSpawnCompetitor() : TeamSide(TYPE_GROUP) {}

    void Init() override;
    const IObjectList& GetPlayerByTypeObject() const { return *lsObject; }
    void OnTrainingEnd(bool isWin);
    void OnPlayerDie(AbsPlayerController* unit);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool listening_ = false;
};
