/*
 * Ties four scene indices and names to builder functions, each of which creates an object named
 * like its scene. Register only hands over the function pointers, so the objects appear when a
 * builder runs, not at registration. The splash builder alone also creates a manager object.
 */
#include "game/core/GameScenes.h"

#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/config/ConfigManager.h"

void GameScenes::Register() {
    engine::SceneManager::RegisterScene(0, "SPLASH", &GameScenes::BuildSplash);
    engine::SceneManager::RegisterScene(1, "MAIN", &GameScenes::BuildMain);
    engine::SceneManager::RegisterScene(2, "TRAINING", &GameScenes::BuildTraining);
    engine::SceneManager::RegisterScene(3, "ELEMENT", &GameScenes::BuildElement);
}

void GameScenes::BuildSplash() {
    engine::GameObject::Create("SPLASH");
    // The persistent managers live in the splash scene; a reload keeps the
    // first copies.
    engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
}

void GameScenes::BuildMain() {
    engine::GameObject::Create("MAIN");
}

void GameScenes::BuildTraining() {
    engine::GameObject::Create("TRAINING");
}

void GameScenes::BuildElement() {
    engine::GameObject::Create("ELEMENT");
}
