#include "game/launch/GameScenes.h"

#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/battle/HeroParameterManager.h"
#include "game/battle/PoolObjectManager.h"
#include "game/battle/ScenePlayController.h"
#include "game/battle/ShotEffects.h"
#include "game/config/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/UserProfile.h"
#include "game/launch/GameManager.h"
#include "game/launch/GameServices.h"
#include "game/launch/HeroScreenLinks.h"
#include "game/launch/MainSceneManager.h"
#include "game/launch/ScreenLinks.h"
#include "game/modes/campaign/CampaignFieldSetup.h"
#include "game/modes/element/ElementScene.h"
#include "game/modes/field/MainField.h"
#include "game/modes/preview/AttackPreviewScene.h"
#include "game/modes/production/BuffManager.h"
#include "game/modes/training/TrainingScene.h"
#include "game/ui/GUIManager.h"

void GameScenes::Register() {
    engine::SceneManager::RegisterScene(0, "SPLASH", &GameScenes::BuildSplash);
    engine::SceneManager::RegisterScene(1, "MAIN", &GameScenes::BuildMain);
    engine::SceneManager::RegisterScene(2, "TRAINING", &GameScenes::BuildTraining);
    engine::SceneManager::RegisterScene(3, "ELEMENT", &GameScenes::BuildElement);
    engine::SceneManager::RegisterScene(4, "PREVIEW", &GameScenes::BuildPreview);
}

void GameScenes::BuildSplash() {
    engine::GameObject::Create("SPLASH");
    // The persistent managers live in the splash scene; a reload keeps the
    // first copies (each new copy destroys itself). The hub comes first:
    // the others listen on it when they come up.
    engine::GameObject::Create("EventGlobalManager")->AddComponent<EventGlobalManager>();
    engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
    engine::GameObject::Create("GUIManager")->AddComponent<GUIManager>();
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    engine::GameObject::Create("GameServices")->AddComponent<GameServices>();
    BuffManager::Instance();
    ScreenLinks::Connect();
    HeroScreenLinks::Connect();
}

void GameScenes::BuildMain() {
    engine::GameObject::Create("MAIN")->AddComponent<MainSceneManager>();
    // The battle camera is centred on the origin; the field's bounds follow from it.
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* camera = camGo->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5);
    auto* scene = engine::GameObject::Create("ScenePlay")->AddComponent<ScenePlayController>();
    scene->cam = camera;
    scene->InitBoundGame();
    // Made after the login, the stat keeper builds every hero's stats at once.
    HeroParameterManager::Instance();
    // The battle's pooled effects, ready before the field spawns anything.
    engine::GameObject::Create("PoolObjectManager")->AddComponent<PoolObjectManager>();
    engine::GameObject::Create("ShotEffects")->AddComponent<ShotEffects>();
    MainField::Build(camera);
    CampaignFieldSetup::Build();
}

void GameScenes::BuildTraining() {
    engine::GameObject::Create("TRAINING");
    TrainingScene::Build();
}

void GameScenes::BuildElement() {
    engine::GameObject::Create("ELEMENT");
    ElementScene::Build();
}

void GameScenes::BuildPreview() {
    engine::GameObject::Create("PREVIEW");
    AttackPreviewScene::Build();
}
