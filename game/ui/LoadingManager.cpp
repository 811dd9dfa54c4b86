/*
 * Runs each scene load as a routine: wait briefly, load, let the scene activate, free unused
 * assets, then call the stored action. LoadScene raises the count in loading_ before the routine
 * starts, and the routine lowers it when it ends. Overlapping loads share that count and the
 * overlay.
 */
#include "game/ui/LoadingManager.h"

#include <memory>
#include <utility>

#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/Yielders.h"
#include "game/ui/GUIManager.h"

void LoadingManager::LoadScene(SCENE_INDEX scene, std::function<void()> action, bool overrideNullAction) {
    if (action || overrideNullAction) SetSceneAction(scene, std::move(action));
    if (auto* hub = EventGlobalManager::Instance()) hub->OnStartLoadScene.Raise();
    ++loading_;
    StartRoutine(LoadRoutine(scene));
}

void LoadingManager::SetSceneAction(SCENE_INDEX scene, std::function<void()> action) {
    if (action)
        SceneLoadedSpecialAction[scene] = std::move(action);
    else
        SceneLoadedSpecialAction.erase(scene);
}

engine::Routine LoadingManager::LoadRoutine(SCENE_INDEX scene) {
    // The destructor lowers the count on every way out, the early co_return after a failed load
    // included.
    struct Done {
        int& count;
        ~Done() { --count; }
    } done{loading_};
    co_await Yielders::Get(0.25f);
    std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(EnumToInt(scene));
    if (!op || op->failed()) {
        engine::LogError("scene " + EnumToString(scene) + " cannot be loaded" +
                         (op ? ": " + op->error() : ""));
        co_return;
    }
    op->allowSceneActivation = false;
    while (!op->isDone()) {
        // The new scene is held back until the load reports 0.9.
        if (op->progress() >= 0.9f) op->allowSceneActivation = true;
        co_await engine::NextFrame();
    }
    engine::SceneManager::UnloadUnusedAssets();
    if (auto* hub = EventGlobalManager::Instance()) hub->OnFinishLoadScene.Raise();
    // Copied: the action may store a new one for this scene.
    auto it = SceneLoadedSpecialAction.find(scene);
    if (it != SceneLoadedSpecialAction.end()) {
        std::function<void()> action = it->second;
        action();
    }
    co_await Yielders::Get(0.05f);
    if (!loading)
        if (GUIManager* gui = GUIManager::Peek()) loading = gui->LoadingUI();
    // This load still counts here, so 1 means no other is under way. With two overlapping loads,
    // the first to end leaves the overlay up.
    if (loading && loading_ == 1) loading->SetActive(false);
}
