/*
 * Sends the game to the splash scene when Awake finds no EventGlobalManager object.
 */
#include "game/launch/MainSceneManager.h"

#include "engine/scene/SceneManager.h"
#include "game/config/enums/SCENE_INDEX.h"
#include "game/core/EventGlobalManager.h"

void MainSceneManager::Awake() {
    if (!engine::Object::FindObjectOfType<EventGlobalManager>())
        engine::SceneManager::LoadScene(EnumToInt(SCENE_INDEX::SPLASH));
}
