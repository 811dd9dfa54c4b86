/*
 * Fills the enemy pool from the level tables, then creates the campaign's four scene objects, each
 * a named GameObject carrying one component.
 */
#include "game/modes/campaign/CampaignFieldSetup.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "game/battle/EnemyPool.h"
#include "game/battle/ScenePlayController.h"
#include "game/config/ConfigManager.h"
#include "game/config/EnemyConfigManager.h"
#include "game/config/LevelPatterns.h"
#include "game/modes/campaign/LevelSpawnManager.h"
#include "game/modes/scenery/BackgroundManager.h"
#include "game/modes/scenery/CameraFxController.h"
#include "game/modes/scenery/ParallaxEffect.h"

void CampaignFieldSetup::ReserveEnemies() {
    const ConfigManager* cfg = ConfigManager::Peek();
    if (!cfg || !cfg->levelPatterns || !cfg->enemyConfigManager) return;
    const EnemyConfigManager& enemies = *cfg->enemyConfigManager;
    // Each pooled unit gets room for the longest path of any pattern, not just its own, so it can
    // be reused on whichever path comes next.
    const LevelPatterns::Extent most = cfg->levelPatterns->Largest();
    const LevelPatterns::Alive alive = cfg->levelPatterns->MostAlive();
    if (ScenePlayController* scene = ScenePlayController::Instance()) scene->ReserveEnemies(alive.total);
    for (const auto& [id, count] : alive.perEnemy) {
        // The boss id has no single template, so the full count is reserved for each boss name: a
        // count of 1 with five bosses pools five units. An id found in neither table reserves
        // nothing.
        if (id == EnemyConfigManager::kBossId) {
            // Which boss a stage fields depends on the stage: each may come.
            for (const auto& [k, name] : enemies.dictBoss)
                EnemyPool::Reserve(name, count, id, most.pathPoints, most.curveKeys);
        } else if (auto it = enemies.dictEnemy.find(id); it != enemies.dictEnemy.end()) {
            EnemyPool::Reserve(it->second, count, id, most.pathPoints, most.curveKeys);
        }
    }
}

void CampaignFieldSetup::Build() {
    ReserveEnemies();
    engine::GameObject::Create("LevelSpawnManager")->AddComponent<LevelSpawnManager>();
    // The scenery's art and background templates come with the main scene's art.
    engine::GameObject::Create("Parallax")->AddComponent<ParallaxEffect>();
    engine::GameObject::Create("Background")->AddComponent<BackgroundManager>();
    engine::GameObject* rushView = engine::GameObject::Create("RushCamera");
    // Placed before the controller is added, so the component finds the viewpoint already in
    // position.
    rushView->transform()->SetPosition({0, kRushViewY, 0});
    rushView->AddComponent<CameraFxController>();
}
