#pragma once

#include <optional>
#include <vector>

#include "game/config/TeamTactic.h"
#include "game/core/Singleton.h"

class FormationUnit;

// The persistent production and idle stat aggregator: the numbers the idle
// loop runs on, computed from the tables, the academy research and the
// bought buffs, held as plain fields that the field, the ship, rush, return
// and the offline reward read (the one source of each number: nothing
// computes them another way). Recomputed only by the Update operations.
class BuffManager : public Singleton<BuffManager> {
  public:
    BuffManager() = default;

    int MaxNoviceInBattle = 0;             // novices the main field may hold
    int MaxHeroBall = 0;                   // capacity of the production ship
    float ProductBallTime = 0.0f;          // seconds per stored novice at the ship's tier
    float DoubleCombineChance = 0.0f;      // percent: a tier 1-4 merge jumps two tiers
    float Tier2AppearChance = 0.0f;        // percent: the ship drops a NOVICE2
    float OfflineRewardIncreased = 0.0f;   // percent
    float OfflineSpeedIncreased = 0.0f;    // percent
    int MaxRushCount = 0;                  // the most rush charges
    int RushCooldown = 0;                  // seconds to regain one rush charge
    int LevelPerRush = 0;                  // stages a rush always skips
    int AdditionalLevelPerRush = 0;        // upper bound of a rush's random extra stages
    int StartingStageAfterReturn = 0;      // fixed part of the start stage after a return
    float StartingPercentAfterReturn = 0;  // percent of the zone's best stage added after a return
    int MaxHeroInBattle = 0;               // hero slots of the main field in force
    bool showTacticChangeFirstTime = false;
    // The tactic of the campaign formation, the training team and the
    // element team of the selected zone; none while no tactic qualifies.
    std::optional<TeamTactic> CurrentTeamTactic;
    std::optional<TeamTactic> CurrentTeamtaticTraining;
    std::optional<TeamTactic> CurrentTeamtaticElement;
    int ProductLimit = 0;                // drops before the ship's tier rises
    float ReturnRewardIncreased = 0.0f;  // bonus of the premium return reward

    // Recomputes every scalar value in table order; a rush cap raised from a
    // positive one adds the new charges (OtherData saved with upload). Raises
    // OnUpdateBuff.
    void UpdateBuff();
    // The campaign tactic (the change notice after the first computation),
    // then OnUpdateHeroParameter with TOTAL.
    void UpdateFormationBuff();
    void UpdateTeamTaticTrainingBuff();
    // The tactic of the element team of Context's selected zone.
    void UpdateTeamTaticElementBuff();

    // The hero cap for the player's highest stage (stage / 10 + 1), computed
    // now: a stage pass compares it with MaxHeroInBattle to see a raised cap.
    int GetMaxHeroInBattle() const;
    // The tactic the formation qualifies for; none without one.
    static std::optional<TeamTactic> GetTactic(const std::vector<FormationUnit>& formation);

  protected:
    void OnCreated() override;
    void OnDestroy() override;

  private:
    // The computations behind the fields, run only by the Update operations:
    // everything else reads the fields, so each number has one value at a time.
    int GetMaxNoviceInBattle() const;
    int GetMaxHeroBall() const;
    float GetProductBallTime() const;
    float GetDoubleCombineChance() const;
    float GetTier2AppearChance() const;
    float GetOfflineRewardIncreased() const;
    float GetOfflineSpeedIncreased() const;
    int GetMaxRush() const;
    int GetRushCooldown() const;
    int GetLevelPerRush() const;
    int GetAdditionalLevelPerRush() const;
    float GetStartingPercentAfterReturn() const;
    int GetStartingStageAfterReturn() const;
    int GetProductLimit() const;
    float GetReturnRewardIncreased() const;
    // The researched production time, else baseTime.
    float GetProductBallResearchTime(float baseTime) const;
    // The time scaled by the ship tier's entry.
    float GetProductBallTierTime(float currentProduceTime) const;
    std::optional<TeamTactic> GetCurrentTeamTactic() const;
    std::optional<TeamTactic> GetCurrentTeamTaticTraining() const;
    std::optional<TeamTactic> GetCurrentTeamTaticElement() const;
};
