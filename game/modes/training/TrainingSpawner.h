#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "game/config/TrainingModeConfig.h"
#include "game/config/enums/HERO.h"

namespace engine {
class GameObject;
}
class AbsPlayerController;
class BulletUpdateInTraining;
class HeroBaseStat;
class IPlayerManager;
class TrainingSpawnCompetitor;
class TrainingSpawnPlayer;

// The training scene's set-up and its duel: installs the duel's bullet
// passes, builds both teams on a challenge (the opponent mirrored on the
// right, the player's formation on the left) and rebuilds the player's side
// on every formation change, and starts the battle. Nothing stands on the
// field until the first challenge.
class TrainingSpawner : public engine::Behaviour {
  public:
    TrainingSpawnPlayer* spawnPlayer = nullptr;
    TrainingSpawnCompetitor* spawnCompetitor = nullptr;
    BulletUpdateInTraining* updateBullet = nullptr;
    // The versus backdrop while both teams face each other before the fight.
    engine::Ref<engine::GameObject> bgVS;
    std::vector<engine::Vector3> posCompetitor;
    TrainingData dataTraining;

    // The scene's spawner, or null.
    static TrainingSpawner* Peek() { return current_.get(); }
    // The floor's stat records: one per opponent hero, every one the row's stats.
    static std::vector<std::shared_ptr<HeroBaseStat>> CompetitorStats(const TrainingData& row);

    // One duel hero (placed, on its side, facing the other); null for NONE.
    AbsPlayerController* Spawn(HERO codeName, engine::Vector3 position, IPlayerManager* playerManager,
                               int idGroup);
    // The player's side from the saved training formation, with its tactic.
    void LoadPlayer();
    // The opponent's side from dataTraining and the floor's records in Context.
    void LoadCompetitor();
    // On OnTrainingSelectFloor: the saved floor's row, both sides, the backdrop.
    void OnSelectFloor();
    // On OnTrainingStartBattle: both sides attack; the battle runs.
    void StartBattle();
    // The two sides' shares of their hit points (0 for an empty side).
    float PercentHpPlayer() const;
    float PercentHpCompetitor() const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void AddBadge(AbsPlayerController& unit, int slot, int type, int star);

    static inline engine::Ref<TrainingSpawner> current_;
    bool listening_ = false;
};
