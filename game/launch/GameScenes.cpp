#include "game/launch/GameScenes.h"

#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/config/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/UserProfile.h"
#include "game/launch/GameManager.h"
#include "game/launch/MainSceneManager.h"
#include "game/ui/GUIManager.h"

void GameScenes::Register() {
    engine::SceneManager::RegisterScene(0, "SPLASH", &GameScenes::BuildSplash);
    engine::SceneManager::RegisterScene(1, "MAIN", &GameScenes::BuildMain);
    engine::SceneManager::RegisterScene(2, "TRAINING", &GameScenes::BuildTraining);
    engine::SceneManager::RegisterScene(3, "ELEMENT", &GameScenes::BuildElement);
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
}

void GameScenes::BuildMain() {
    engine::GameObject::Create("MAIN")->AddComponent<MainSceneManager>();
}

void GameScenes::BuildTraining() {
    engine::GameObject::Create("TRAINING");
}

void GameScenes::BuildElement() {
    engine::GameObject::Create("ELEMENT");
}
