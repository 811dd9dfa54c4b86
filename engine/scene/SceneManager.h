#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/events/Signal.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace engine {

// Scenes by build index, each built by a registered builder function, for
// the running Application (registrations belong to it). A load replaces the
// active scene: its objects that are not kept are disabled (OnDisable for
// all), then destroyed (OnDestroy for all), sceneUnloaded is raised, the new
// scene is built (Awake/OnEnable of its objects), then sceneLoaded is raised;
// Start runs before the new objects' first Update. Main thread.
class SceneManager {
  public:
    // Builds the scene's objects with GameObject::Create / Instantiate; they
    // land in the scene being loaded.
    using Builder = std::function<void()>;

    // Registers (or replaces) the scene at a build index (>= 0).
    static void RegisterScene(int buildIndex, std::string name, Builder builder);
    // One past the highest registered index.
    static int sceneCount();
    // Whether an index has a builder.
    static bool HasScene(int buildIndex);
    // The scene's name, empty when unregistered.
    static std::string SceneName(int buildIndex);

    // The active scene (new objects go there); "Untitled" before the first load.
    static Scene GetActiveScene();
    // Build index of the active scene; -1 before the first load.
    static int currentIndex();
    // The scene holding the kept objects.
    static Scene PersistentScene();

    // Loads now. An unknown index is logged and returns false, changing
    // nothing. A load asked for while a scene is being built or unloaded
    // runs right after that load finishes (returns true).
    static bool LoadScene(int buildIndex);
    // Starts a background load; the switch happens in a later frame's load
    // pass once allowSceneActivation holds. Never null; check failed().
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Unused-asset collection; nothing to do in this engine (kept for callers).
    static void UnloadUnusedAssets() {}

    // Runs fn once, right before the first scene load of this application
    // (the game's start-up registration); at once when that load already began.
    static void AddBeforeFirstSceneLoad(std::function<void()> fn);

    // Raised after a scene was built / after a scene's objects were destroyed.
    static Signal<Scene>& sceneLoaded();
    static Signal<Scene>& sceneUnloaded();
};

}  // namespace engine
