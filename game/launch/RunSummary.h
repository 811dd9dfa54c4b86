#pragma once

#include <string>

class ScriptedPlayer;

// The few lines a scripted run prints on exit: where the saved game stands
// (stage, level, gold, gems, heroes, tutorials done) and what the player did.
class RunSummary {
  public:
    RunSummary() = delete;
    static std::string Text(const ScriptedPlayer* player);
};
