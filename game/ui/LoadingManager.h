#pragma once

#include <functional>
#include <map>

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "game/config/enums/SCENE_INDEX.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
}

// Loads a scene in the background behind the loading overlay, announces the
// start and end on the hub (OnStartLoadScene, OnFinishLoadScene) and then
// runs the action stored for that scene. A stored action stays until a load
// replaces it, so it runs again on every later load of that scene.
//
//   LoadingManager::Instance()->LoadScene(SCENE_INDEX::MAIN, [] { ... });
class LoadingManager : public Singleton<LoadingManager> {
  public:
    // The overlay; GUIManager's LoadingUI when not set.
    engine::Ref<engine::GameObject> loading;
    std::map<SCENE_INDEX, std::function<void()>> SceneLoadedSpecialAction;

    // Stores the action when one is given, or clears it with
    // overrideNullAction; raises OnStartLoadScene; starts the load.
    void LoadScene(SCENE_INDEX scene, std::function<void()> action = nullptr,
                   bool overrideNullAction = false);
    void SetSceneAction(SCENE_INDEX scene, std::function<void()> action);
    // A load is under way.
    bool IsLoading() const { return loading_ > 0; }

  private:
    engine::Routine LoadRoutine(SCENE_INDEX scene);
    int loading_ = 0;
};
