#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"

namespace engine {

// The engine's object store and lifecycle dispatcher for one Application
// (engine-internal; game code uses GameObject, Behaviour and Object).
class ObjectWorld {
  public:
    ObjectWorld();
    ~ObjectWorld();

    // The running application's world; nullptr when none.
    static ObjectWorld* Current();

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    GameObject* CreateObject(std::string name, Transform* parent);

    // Lifecycle.
    void OnComponentAdded(Component* c);
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }
    // Recomputes activeInHierarchy below go and runs the notices.
    void RefreshActive(GameObject* go);
    void Enable(Behaviour* b);
    void Disable(Behaviour* b);
    void ProcessStarts();
    void RunUpdate();
    void RunFixedUpdate();
    void RunLateUpdate();

    // Destruction.
    void RequestDestroy(Object* obj, float delay);
    void DestroyNow(Object* obj);
    // Deferred and delayed destroys; scaledDt counts down the delays.
    void ProcessDestroys(float scaledDt);
    // Frees destroyed objects (end of frame).
    void Reclaim();
    // Destroys every object of the scene (OnDisable for all, then OnDestroy).
    void DestroyScene(int sceneHandle);
    // Destroys everything (application shutdown).
    void DestroyAll();
    // Keeps a removed component until the end of the frame.
    void Bury(std::unique_ptr<Component> c) { graveyard_.push_back(std::move(c)); }
    // Puts go and its subtree into a scene.
    void MoveToScene(GameObject* go, int sceneHandle);

    // Number of behaviours in each dispatch list (tests, benchmarks).
    std::size_t UpdateCount() const { return lists_[0].items.size() + lists_[0].adds.size(); }

  private:
    struct UpdateList {
        int which = 0;
        std::vector<Behaviour*> items;
        std::vector<Behaviour*> adds;
        std::vector<Behaviour*> scratch;
        std::size_t holes = 0;
        void Add(Behaviour* b);
        void Remove(Behaviour* b);
        void Flush();
    };
    struct Delayed {
        Object* obj;
        std::shared_ptr<detail::Liveness> life;
        float remaining;
    };
    struct Pending {
        Object* obj;
        std::shared_ptr<detail::Liveness> life;
    };

    void Awaken(Component* c);
    void AddToLists(Behaviour* b);
    void RemoveFromLists(Behaviour* b);
    void DestroyTrees(const std::vector<GameObject*>& roots);
    void DestroyComponent(Component* c);
    void Kill(Component* c);
    template <typename F>
    void RunList(UpdateList& list, F&& call);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<Component>> graveyard_;
    UpdateList lists_[3];
    std::vector<Behaviour*> pendingStart_;
    std::vector<Component*> built_;
    std::vector<Pending> destroyQueue_;
    std::vector<Pending> destroyBatch_;
    std::vector<Delayed> delayed_;
    std::size_t deadObjects_ = 0;
    int buildDepth_ = 0;
    bool startsRunning_ = false;
};

}  // namespace engine
