#pragma once

#include <optional>
#include <vector>

#include "game/config/TeamTactic.h"
#include "game/core/Singleton.h"

class FormationUnit;

// The persistent production and idle stat aggregator. Until the production
// features land it computes the values the rest of the game reads so far
// (hero slots, rush charges and cooldown) and the team tactics in force; it
// answers the player model's links for them.
class BuffManager : public Singleton<BuffManager> {
  public:
    BuffManager() = default;

    int MaxHeroInBattle = 0;  // hero slots of the main field in force
    int MaxRushCount = 0;     // the most rush charges
    int RushCooldown = 0;     // seconds to regain one rush charge
    // The tactic of the campaign formation, the training team and the
    // element team of the selected zone; none while no tactic qualifies.
    std::optional<TeamTactic> CurrentTeamTactic;
    std::optional<TeamTactic> CurrentTeamtaticTraining;
    std::optional<TeamTactic> CurrentTeamtaticElement;

    // Recomputes the values from the tables and the academy research; a
    // rush cap raised from a positive one adds the new charges (OtherData
    // saved with upload). Raises OnUpdateBuff.
    void UpdateBuff();
    // The campaign tactic, then OnUpdateHeroParameter with TOTAL.
    void UpdateFormationBuff();
    // The tactic of the element team of Context's selected zone.
    void UpdateTeamTaticElementBuff();
    // The hero cap for the player's highest stage (stage / 10 + 1).
    int GetMaxHeroInBattle() const;
    // The tactic the formation qualifies for; none without one.
    static std::optional<TeamTactic> GetTactic(const std::vector<FormationUnit>& formation);

  protected:
    void OnCreated() override;
    void OnDestroy() override;
};
