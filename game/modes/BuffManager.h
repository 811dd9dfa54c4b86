#pragma once

#include <optional>

#include "game/config/TeamTactic.h"
#include "game/core/Singleton.h"

// The persistent production and idle stat aggregator. Until the production
// features land it holds the values the rest of the game reads, at the
// tables' defaults, and the team tactics in force.
class BuffManager : public Singleton<BuffManager> {
  public:
    BuffManager() = default;

    int MaxHeroInBattle = 0;  // hero slots of the main field in force
    int MaxRushCount = 0;     // the most rush charges
    int RushCooldown = 0;     // seconds to regain one rush charge
    // The tactic of the campaign formation, the training team and the
    // element team; none while no tactic qualifies.
    std::optional<TeamTactic> CurrentTeamTactic;
    std::optional<TeamTactic> CurrentTeamtaticTraining;
    std::optional<TeamTactic> CurrentTeamtaticElement;
};
