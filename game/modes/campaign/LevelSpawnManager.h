#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/platform/DateTime.h"
#include "engine/routines/Routine.h"
#include "game/config/LevelDesign.h"
#include "game/config/enums/SHOP_PACK.h"

class AbsPlayerController;
class LevelSave;
class WaveSpawner;

// The campaign on the main field: builds the current stage from its level
// pattern and strength, counts the stage time, pays and advances the
// campaign when every wave is destroyed, drops back 5 stages when the squad
// dies or the time runs out, and clears and rebuilds the stage around the
// return and rush features. One per main scene, next to its WaveSpawner.
class LevelSpawnManager : public engine::Behaviour {
  public:
    static constexpr int kLossDrop = 5;
    static constexpr float kNextStageDelay = 4.0f;
    static constexpr float kRestartDelay = 2.0f;
    static constexpr int kWarningSeconds = 5;
    // From this stage on a pass starts the FirstReturn tutorial.
    static constexpr int kFirstReturnStage = 40;
    static constexpr double kSaleDays = 3;

    int timePlay = 0;
    WaveSpawner* waveSpawner = nullptr;
    const LevelSave* dataLevelSave = nullptr;
    LevelBaseConfig levelBaseConfig;
    bool canAutoFail = false;
    bool isReturn = false;
    bool isClearEnemy = false;
    float tempCounter = 0.0f;
    engine::RoutineHandle delaySpawnLevel{};

    // The current stage of the current zone.
    void SpawnLevel();
    void SpawnLevel(int level);
    void SetReturn(bool value) { isReturn = value; }
    bool IsReturn() const { return isReturn; }
    bool IsClearEnemy() const { return isClearEnemy; }
    // Holds new waves at once, then after delay starts the level and clears isGameOver.
    void DelaySpawnNewLevel(int level, float delay);
    // Every live enemy dies at once; the last kill passes nothing.
    void ClearStage();
    void ClearAndSpawnNewLevel();
    // While the main screen is up: its player, campaign and stage displays.
    void UpdateUILevel();
    // Every novice and hero of the main field dies at once.
    void AutoFail();

    // The pass handler (PassLevel) and the loss handler (OnPlayerDie).
    void UpdateLevel();
    void PlayerDie(AbsPlayerController* unit);

    // Gold for passing stage s: 207 + 2 x (s / 20).
    static long long GoldForStage(int stage);
    // MOJO for passing stage s when the draw allows it: 2 x ceil((s - 1999) / 1000) from 2000 on, else 0.
    static long long MojoForStage(int stage);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // Queues the popup of the level-up sale a pass opened at `start`.
    void ShowLevelUpSale(SHOP_PACK pack, engine::DateTime start);
    // During a ranking season, a stage above the reported best goes to the backend.
    void ReportRanking(int stage);
    // The tutorial a pass leads to, unless the rating popup is open.
    void StartPassTutorials(int stage);
    void OnStartReturnOrRush();
    void StopPending();
    int CurrentStage() const;
};
