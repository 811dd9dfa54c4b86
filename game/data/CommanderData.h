#pragma once

#include <vector>

#include "game/config/enums/COMMANDER.h"
#include "game/data/BaseUserData.h"
#include "game/data/Commander.h"

// The owned commanders (loaded when their level is above 0) and the one in
// use. Keys "CommanderData_<commander>_<field>" and
// "CommanderData_CurrentCommander". Commanders are never removed.
class CommanderData : public BaseUserData {
  public:
    std::vector<Commander> Commanders;  // in code order
    COMMANDER CurrentCommander = COMMANDER::Zero;

    CommanderData();

    // The first owned commander of CurrentCommander; null when not owned.
    Commander* GetCurrentCommander();

  protected:
    void Fields(SavedFields& f) override;
};
