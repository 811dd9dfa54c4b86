/*
 * Holds the scene table, the active scene's identity and the queues of waiting work. A scene is
 * known by its handle, which is new for each load, while the build index only picks the builder;
 * loading index 2 twice gives two different handles.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

// Scene state of one Application (engine-internal; see SceneManager).
class SceneRegistry {
  public:
    static constexpr int kPersistentHandle = 0;
    // Active from the start, so objects made before the first load have a scene.
    static constexpr int kUntitledHandle = 1;

    static SceneRegistry* Current();

    struct Entry {
        std::string name;
        SceneManager::Builder builder;
    };

    // Ordered by index, which lets sceneCount read the highest from the last key.
    std::map<int, Entry> builders;
    int activeHandle = kUntitledHandle;
    int activeIndex = -1;
    std::string activeName = "Untitled";
    Signal<Scene> loaded;
    Signal<Scene> unloaded;

    Scene Active() const { return Scene{activeHandle, activeIndex, activeName}; }
    bool IsLoaded(int handle) const { return handle == activeHandle || handle == kPersistentHandle; }
    Scene ByHandle(int handle) const;

    bool Load(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadAsync(int buildIndex);
    // The frame's load pass.
    void ProcessAsync();
    void AddBeforeFirst(std::function<void()> fn);

  private:
    void RunBeforeFirst();

    // 0 and 1 are taken by the fixed handles above.
    int nextHandle_ = 2;
    bool loading_ = false;
    bool firstLoadBegun_ = false;
    std::optional<int> pendingLoad_;
    std::vector<std::function<void()>> beforeFirst_;
    // In request order; the front one is next.
    std::vector<std::shared_ptr<AsyncOperation>> ops_;
};

}  // namespace engine
