/*
 * Switches scenes for one application. Load destroys the old scene's objects, moves the active
 * handle on, raises unloaded, runs the builder and raises loaded, in that order. loading_ covers
 * the whole run, so a load asked for by a hook, listener or builder is put off until the end.
 * Background requests queue in ops_, and ProcessAsync passes them to the same Load.
 */
#include "engine/scene/SceneRegistry.h"

#include <exception>

#include "engine/events/ServiceRegistry.h"
#include "engine/objects/BuildScope.h"
#include "engine/objects/ObjectWorld.h"
#include "engine/platform/Log.h"
#include "engine/time/Application.h"

namespace engine {

SceneRegistry* SceneRegistry::Current() {
    Application* app = Application::Current();
    return app ? &app->scenes() : nullptr;
}

Scene SceneRegistry::ByHandle(int handle) const {
    if (handle == kPersistentHandle) return Scene{kPersistentHandle, -1, "DontDestroyOnLoad"};
    if (handle == activeHandle) return Active();
    // An object left in a scene that is no longer loaded.
    return Scene{handle, -1, ""};
}

void SceneRegistry::AddBeforeFirst(std::function<void()> fn) {
    if (!fn) return;
    if (firstLoadBegun_) {
        fn();
        return;
    }
    beforeFirst_.push_back(std::move(fn));
}

void SceneRegistry::RunBeforeFirst() {
    if (firstLoadBegun_) return;
    // Set before the hooks run, so a hook added by another hook runs at once instead of being lost
    // in the emptied list.
    firstLoadBegun_ = true;
    auto hooks = std::move(beforeFirst_);
    beforeFirst_.clear();
    for (auto& fn : hooks) {
        try {
            fn();
        } catch (const std::exception& e) {
            Logf(LogLevel::Error, "Exception in a before-first-scene hook: {}", e.what());
        }
    }
}

bool SceneRegistry::Load(int buildIndex) {
    auto it = builders.find(buildIndex);
    if (it == builders.end()) {
        Logf(LogLevel::Error, "LoadScene: no scene has build index {} ({} registered)", buildIndex,
             builders.size());
        return false;
    }
    if (loading_) {
        // Asked from inside a build or unload: runs once this load is done.
        pendingLoad_ = buildIndex;
        return true;
    }
    loading_ = true;
    RunBeforeFirst();
    Application* app = Application::Current();
    ObjectWorld& world = app->world();

    // Copied before the active fields change, since the unloaded signal must still carry the old
    // handle and name.
    Scene old = Active();
    world.DestroyScene(old.handle);
    // New objects from here on (unload listeners too) belong to the new scene.
    activeHandle = nextHandle_++;
    activeIndex = buildIndex;
    activeName = it->second.name;
    // The first load leaves "Untitled" (index -1), so it resets no services and raises no unloaded
    // signal.
    if (old.buildIndex >= 0) {
        // Services and routed messages belong to the scene that registered them.
        ServiceRegistry::ResetAll();
        unloaded.Emit(old);
    }

    app->timeState().levelLoadTime = app->timeState().time;
    // A copy, because the builder may register its own index again, which would replace the
    // function while it runs.
    SceneManager::Builder builder = it->second.builder;
    {
        BuildScope scope;
        try {
            if (builder) builder();
        } catch (const std::exception& e) {
            Logf(LogLevel::Error, "LoadScene {}: the scene builder failed: {}", buildIndex, e.what());
        }
    }
    // Raised even when the builder threw; the scene then holds whatever was built before that.
    loaded.Emit(Active());
    loading_ = false;

    if (pendingLoad_) {
        int next = *pendingLoad_;
        pendingLoad_.reset();
        // loading_ is already false and the slot empty, so this runs as a full load and can queue
        // another.
        Load(next);
    }
    return true;
}

std::shared_ptr<AsyncOperation> SceneRegistry::LoadAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneIndex_ = buildIndex;
    if (!builders.count(buildIndex)) {
        std::string msg = "LoadSceneAsync: no scene has build index " + std::to_string(buildIndex) + " (" +
                          std::to_string(builders.size()) + " registered)";
        LogError(msg);
        op->Fail(msg);
        return op;
    }
    op->startFrame_ = Application::Current()->timeState().frameCount;
    ops_.push_back(op);
    return op;
}

// Handles at most one request a frame, oldest first. One held by allowSceneActivation also holds
// back those behind it.
void SceneRegistry::ProcessAsync() {
    if (ops_.empty()) return;
    std::shared_ptr<AsyncOperation> op = ops_.front();
    // Loading itself takes the frame after the request.
    if (op->startFrame_ >= Application::Current()->timeState().frameCount) return;
    op->progress_ = 0.9f;
    if (!op->allowSceneActivation) return;
    ops_.erase(ops_.begin());
    if (Load(op->sceneIndex_))
        op->Finish();
    else
        op->Fail("the scene is no longer registered");
}

}  // namespace engine
