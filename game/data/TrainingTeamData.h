#pragma once

#include <vector>

#include "game/data/BaseUserData.h"
#include "game/data/FormationUnit.h"

// The training duel's team, its time scale and the player's floor. Keys
// "TrainingTeamData_TrainingFormation" (JSON), "TrainingTeamData_Speed",
// "TrainingTeamData_Floor".
class TrainingTeamData : public BaseUserData {
  public:
    std::vector<FormationUnit> TrainingFormation;
    int Speed = 1;  // time scale of the duel, 1 or 2
    int Floor = 0;  // index of the training floor

    // An empty team at speed 1 on floor 0.
    TrainingTeamData();

  protected:
    void Fields(SavedFields& f) override;
};
