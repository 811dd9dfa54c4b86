#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "game/battle/AbsEnemyController.h"
#include "game/battle/EnemyPool.h"
#include "game/battle/HeroParameterManager.h"
#include "game/battle/ScenePlayController.h"
#include "game/config/enums/Tutorial.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/CampaignData.h"
#include "game/data/TutorialData.h"
#include "game/modes/campaign/LevelSpawnManager.h"
#include "game/modes/campaign/WaveSpawner.h"
#include "game/modes/field/BulletInitUpdateInGame.h"
#include "game/modes/field/PlayerInGameManager.h"
#include "tests/game/data/ProfileFixture.h"

// A boss or mini-boss of the enemy pool entering from the right, in the play field.
inline AbsEnemyController* SpawnBoss(ScenePlayController* scene, const char* name, float hp = 1e6f) {
    engine::GameObject* go = EnemyPool::Spawn(name);
    if (!go) return nullptr;
    auto* boss = go->GetComponent<AbsEnemyController>();
    PathData path;
    path.pathArray = {{10, 0, 0}, {3, 0, 0}};
    boss->Init(10, path, 7, hp, 5, 0, false, 0, ELEMENT::NONE);
    scene->AddEnemy(boss);
    return boss;
}

// The main field of a loaded new profile with the shipped tables: a camera
// of half height 5 at the origin (16:9), the play field, the unit lists,
// the hero stats, and the stage flow (not yet started). The DoubleTapMerge
// tutorial is done, so the stage clock can time out.
class StageTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        EnemyPool::Clear();
        NewProfile().LoadData();
        profile->TutData->Data[Tutorial::DoubleTapMerge] = 1000;
        hub = EventGlobalManager::Instance();
        auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5);
        camera->SetAspect(16.0f / 9.0f);
        scene = engine::GameObject::Create("Scene")->AddComponent<ScenePlayController>();
        scene->cam = camera;
        scene->InitBoundGame();
        HeroParameterManager::Instance()->Init();
        field = PlayerInGameManager::Instance();
        flow = engine::GameObject::Create("LevelSpawnManager")->AddComponent<LevelSpawnManager>();
        // The main field's bullet passes: the squad's real shots decide the stage.
        engine::GameObject::Create("Bullets")->AddComponent<BulletInitUpdateInGame>();
        app.Step();
    }
    void TearDown() override {
        Context::isGameOver = false;
        ProfileTest::TearDown();
    }

    ZoneData& Zone() { return *profile->Campaign->GetCurrentZone(); }
    std::vector<AbsEnemyController*> Enemies() const {
        std::vector<AbsEnemyController*> out;
        for (IObject* e : scene->listEnemyController) out.push_back(dynamic_cast<AbsEnemyController*>(e));
        return out;
    }
    // Steps frames until done() or `seconds` of game time; the seconds it took, or -1.
    double StepUntil(const std::function<bool()>& done, double seconds) {
        const double start = engine::Time::time();
        while (engine::Time::time() - start < seconds) {
            app.Step();
            if (done()) return engine::Time::time() - start;
        }
        return -1;
    }

    EventGlobalManager* hub = nullptr;
    ScenePlayController* scene = nullptr;
    PlayerInGameManager* field = nullptr;
    LevelSpawnManager* flow = nullptr;
};
