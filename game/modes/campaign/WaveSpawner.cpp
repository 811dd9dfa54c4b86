/*
 * Runs one stage's waves by counting kills. Init takes the pattern, picks the first wave and
 * spawns it through the one EnemyHouseSpawner; after that the hub's death events drive progress,
 * and each full count either starts the next wave or ends the stage. InitFirst has to come before
 * Init if the return and clear flags of LevelSpawnManager are to be heeded, because a null owner
 * skips those checks.
 */
#include "game/modes/campaign/WaveSpawner.h"

#include "engine/time/Time.h"
#include "game/config/ConfigManager.h"
#include "game/config/LevelPatterns.h"
#include "game/config/LevelSave.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/CampaignData.h"
#include "game/data/UserProfile.h"
#include "game/modes/campaign/LevelSpawnManager.h"
#include "game/ui/PopupBossWarning.h"

void WaveSpawner::InitFirst(LevelSpawnManager* owner) {
    levelSpawnManager = owner;
    // One wave set-up for every stage, sized for the largest wave the patterns hold.
    if (!enemyHouseSpawner) enemyHouseSpawner = std::make_unique<EnemyHouseSpawner>();
    if (const ConfigManager* cfg = ConfigManager::Peek(); cfg && cfg->levelPatterns)
        enemyHouseSpawner->Reserve(cfg->levelPatterns->Largest());
}

// Lower stages leave out the front of the pattern. With five waves, stage 150 plays the last
// three, stage 300 the last four and stage 301 all five.
int WaveSpawner::FirstWaveIndex(int stage) {
    if (stage > 300) return 0;
    if (stage <= 150) return 2;
    return 1;
}

void WaveSpawner::Init(const LevelSave* pattern, const LevelBaseConfig& config, int stage) {
    levelSave = pattern;
    levelBaseConfig = config;
    level = stage;
    // Groups of the last stage still spawning belong to it: stop them first.
    StopSpawnEnemy();
    if (!enemyHouseSpawner) enemyHouseSpawner = std::make_unique<EnemyHouseSpawner>();
    if (auto* hub = EventGlobalManager::Peek()) {
        hub->OnEnemyDie.AddListener(this, &WaveSpawner::OnEnemyDie);
        hub->OnEnemyGoneHome.AddListener(this, &WaveSpawner::OnEnemyGoneHome);
    }
    timeStart = engine::Time::time();
    tempNumberEnemyDie = 0;
    canSpawnNewWave = true;
    indexWaveCurrent = FirstWaveIndex(stage);
    playing_ = true;
    SpawnNewWave(indexWaveCurrent);
}

void WaveSpawner::StopSpawnEnemy() {
    if (enemyHouseSpawner) enemyHouseSpawner->StopSpawnEnemy();
}

void WaveSpawner::SpawnNewWave(int index) {
    if (!canSpawnNewWave || (levelSpawnManager && levelSpawnManager->IsReturn())) return;
    if (!levelSave || index < 0 || index >= static_cast<int>(levelSave->lsHouseEnemySave.size())) return;
    const HouseEnemySave& wave = levelSave->lsHouseEnemySave[static_cast<std::size_t>(index)];
    if (wave.IsBossWave()) PopupBossWarning::Show();
    enemyHouseSpawner->Init(this, wave, levelBaseConfig);
    enemyHouseSpawner->SpawnEnemy();
    // Sets the target both counters are compared with. Only the gone-home count restarts here; the
    // kill count was already zeroed by Init or by the kill that ended the previous wave.
    numberEnemy = wave.GetTotalEnemy();
    numberEnemyGoneHome = 0;
}

void WaveSpawner::OnEnemyDie() {
    if (!playing_ || !levelSave) return;
    // With three enemies the first two deaths return here, and the third resets the count and
    // moves to the next index.
    if (++tempNumberEnemyDie < numberEnemy) return;
    tempNumberEnemyDie = 0;
    ++indexWaveCurrent;
    if (indexWaveCurrent < static_cast<int>(levelSave->lsHouseEnemySave.size())) {
        SpawnNewWave(indexWaveCurrent);
        return;
    }
    // Cleared before the events go out, so a death reported while their handlers run is not
    // counted.
    playing_ = false;
    if (levelSpawnManager && levelSpawnManager->IsClearEnemy()) return;
    UserProfile* profile = UserProfile::Peek();
    ZoneData* zone = profile && profile->Campaign ? profile->Campaign->GetCurrentZone() : nullptr;
    auto* hub = EventGlobalManager::Peek();
    // The stage number is read before PassLevel is raised, since the pass handler advances the
    // campaign and the tenth-stage test would then see the next stage.
    if (hub && zone && zone->CurrentStage() % 10 == 0) hub->DropBall.Raise();
    if (hub) hub->PassLevel.Raise();
    Context::isInStage = false;
}

void WaveSpawner::OnEnemyGoneHome() {
    if (!playing_) return;
    // Equality rather than "at least" raises the event once per wave, even if further reports
    // arrive.
    if (++numberEnemyGoneHome == numberEnemy)
        if (auto* hub = EventGlobalManager::Peek()) hub->OnAllEnemyGoneHome.Raise();
}

void WaveSpawner::OnDestroy() {
    if (auto* hub = EventGlobalManager::Peek()) {
        hub->OnEnemyDie.RemoveListener(this, &WaveSpawner::OnEnemyDie);
        hub->OnEnemyGoneHome.RemoveListener(this, &WaveSpawner::OnEnemyGoneHome);
    }
}
