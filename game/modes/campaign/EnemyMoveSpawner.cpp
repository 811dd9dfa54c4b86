/*
 * Runs one group of a wave as a routine that takes units from the pool, gives them path and
 * strength and hands them to the play scene. Init copies the group in, SpawnEnemy starts the
 * routine on the wave spawner and StopSpawnEnemy ends it by its handle. The routine walks the
 * group's list across its waits, so it has to be stopped before Init replaces the group.
 */
#include "game/modes/campaign/EnemyMoveSpawner.h"

#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "game/battle/AbsEnemyController.h"
#include "game/battle/EnemyPool.h"
#include "game/battle/ScenePlayController.h"
#include "game/config/ConfigManager.h"
#include "game/config/EnemyConfigManager.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/CampaignData.h"
#include "game/data/UserProfile.h"
#include "game/modes/campaign/EnemyHouseSpawner.h"
#include "game/modes/campaign/WaveSpawner.h"

void EnemyMoveSpawner::Init(EnemyHouseSpawner* house, WaveSpawner* waves, const EnemyMoveSave& from) {
    houseSpawner = house;
    waveSpawner = waves;
    group = from;  // into the room Reserve made
}

void EnemyMoveSpawner::Reserve(const LevelPatterns::Extent& most) {
    group.enemyConfig.reserve(most.groupEnemies);
    group.startMoveNodesData.Reserve(most.pathPoints, most.curveKeys);
    spawnPath_.Reserve(most.pathPoints, most.curveKeys);
}

void EnemyMoveSpawner::SpawnEnemy(const LevelBaseConfig& config) {
    if (waveSpawner) corSpawnEnemy = waveSpawner->StartRoutine(SpawnRoutine(config));
}

void EnemyMoveSpawner::StopSpawnEnemy() {
    if (waveSpawner && corSpawnEnemy) waveSpawner->StopRoutine(corSpawnEnemy);
    corSpawnEnemy = {};
}

// The strength is taken by value because the routine goes on after the starting call has returned;
// a reference could dangle or change during a wait.
engine::Routine EnemyMoveSpawner::SpawnRoutine(LevelBaseConfig config) {
    if (group.m_delayStart > 0) co_await engine::Wait(group.m_delayStart);
    for (const EnemyConfig& enemy : group.enemyConfig) {
        // Waited before each enemy, the first included: a start delay of 2 and an offset of 0.5
        // bring the first one in at 2.5 seconds and the second at 3.
        if (group.m_timeOffset != 0) co_await engine::Wait(group.m_timeOffset);
        SpawnOne(enemy, config);
    }
    // Forgets the finished routine, so a later StopSpawnEnemy has no spent handle to stop.
    corSpawnEnemy = {};
}

bool EnemyMoveSpawner::SpawnOne(const EnemyConfig& enemy, const LevelBaseConfig& config) {
    ConfigManager* cfg = ConfigManager::Instance();
    const EnemyConfigManager* table = cfg ? cfg->enemyConfigManager.get() : nullptr;
    UserProfile* profile = UserProfile::Peek();
    ZoneData* zone = profile && profile->Campaign ? profile->Campaign->GetCurrentZone() : nullptr;
    const int bossIndex = EnemyConfigManager::BossIndex(Context::modePlay, Context::GetIndexBossElementMode(),
                                                        zone ? zone->CurrentStage() : 1);
    // Each step hands null on to the next, so a missing table, name, pooled object or controller
    // ends in the same failure branch.
    const std::string* name = table ? table->GetEnemyConfig(enemy.enemyID, bossIndex) : nullptr;
    engine::GameObject* go = name ? EnemyPool::Spawn(*name) : nullptr;
    auto* unit = go ? go->GetComponent<AbsEnemyController>() : nullptr;
    if (!unit) {
        // The wave still has to end: count the missing enemy as arrived and killed.
        engine::LogError("[Stage] enemy " + std::to_string(enemy.enemyID) + " has no template; skipped");
        if (auto* hub = EventGlobalManager::Peek()) {
            hub->OnEnemyGoneHome.Raise();
            hub->OnEnemyDie.Raise();
        }
        return false;
    }
    unit->IdGroup = 1;
    unit->enemyMoveType = group.enemyMoveType;
    // Each enemy flies its own copy of the group's path.
    PathData& path = spawnPath_;
    path = group.startMoveNodesData;
    if (group.enemyMoveType == EnemyMove::GO_HOUSE) {
        unit->houseMoveData = houseSpawner->houseMoveData;
        const auto& slots = houseSpawner->houseInfor;
        // Units of a group share one path, so its last point is moved to each unit's own slot:
        // houseID 2 ends at slots[2]. An id out of range keeps the group's end point.
        if (enemy.houseID >= 0 && enemy.houseID < static_cast<int>(slots.size())) {
            unit->housePosition = slots[static_cast<std::size_t>(enemy.houseID)];
            if (!path.pathArray.empty()) path.pathArray.back() = unit->housePosition;
        }
    }
    const bool boss = unit->isMiniBoss;
    unit->Init(enemy.enemyID, path, group.speedMoving, boss ? config.HPBoss : config.HP,
               boss ? config.DPSBoss : config.DPS, boss ? config.DEFBoss : config.DEF, group.rotate,
               group.m_timeDelayShoot, ELEMENT::NONE);
    // Listed only after Init, so whoever walks the scene's list finds the unit with its path and
    // strength set.
    if (ScenePlayController* scene = ScenePlayController::Instance()) scene->AddEnemy(unit);
    return true;
}
