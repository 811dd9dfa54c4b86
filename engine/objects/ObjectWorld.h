#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"

namespace engine {

// The engine's object store and lifecycle dispatcher for one Application
// (engine-internal; game code uses GameObject, Behaviour and Object).
//
// Churn costs O(1) per object, however many live: enabling or disabling a
// behaviour appends it to (or clears its slot in) the update lists of its
// execution order, and a destroyed object stays in objects() (not alive)
// until the end of its frame, when it and its components are freed. A pass over
// a list visits the behaviours it held when it began: one removed meanwhile
// is skipped, one added meanwhile waits for the next pass; equal orders keep
// enable order.
class ObjectWorld {
  public:
    ObjectWorld();
    ~ObjectWorld();

    // The running application's world; nullptr when none.
    static ObjectWorld* Current();

    const ObjectList& objects() const { return objects_; }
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
    void Bury(ComponentPtr c) { graveyard_.push_back(std::move(c)); }
    // Puts go and its subtree into a scene.
    void MoveToScene(GameObject* go, int sceneHandle);

    // Number of behaviours in the Update list (tests, benchmarks).
    std::size_t UpdateCount() const { return lists_[0].count; }

  private:
    // The behaviours of one execution order, in enable order; a removed one
    // leaves a hole until the bucket is compacted.
    // Entries are addresses, the lowest bit set for a behaviour that spans
    // more than one cache line (0: removed).
    struct Bucket {
        int order = 0;
        std::vector<std::uintptr_t> items;
        std::size_t holes = 0;
    };
    struct UpdateList {
        int which = 0;
        std::vector<Bucket> buckets;   // by order
        std::vector<Behaviour*> adds;  // enabled since the last pass began
        std::size_t count = 0;
        int running = 0;  // passes walking the list now
        void Add(Behaviour* b);
        void Remove(Behaviour* b);
        void Flush();
        Bucket& BucketOf(int order);
        void Compact(Bucket& bucket);
        void CompactAll();
    };
    struct Delayed {
        Object* obj;
        detail::LifeLink life;
        float remaining;
    };
    // A destroy request; its memory stays until Reclaim, which drops the
    // entries of objects destroyed meanwhile.
    struct Pending {
        Object* obj;
    };

    static Behaviour* AsBehaviour(Component* c);
    static Behaviour* Listed(std::uintptr_t entry);
    static void PrefetchBehaviour(const Object* obj);
    void Awaken(Component* c);
    void AddToLists(Behaviour* b);
    void RemoveFromLists(Behaviour* b);
    // Notices for the trees below roots, then kills them; notified: a root
    // whose own notices already ran (it is killed with the rest).
    void DestroyTrees(const std::vector<GameObject*>& roots, GameObject* notified = nullptr);
    // Destroys one object without children (the usual case) the same way,
    // without walking a tree; hands over to DestroyTrees when its notices give it children.
    void DestroyLeaf(GameObject* go);
    // Vectors reused by the destroy paths (which may nest through notices).
    std::vector<GameObject*> TakeScratch();
    void GiveScratch(std::vector<GameObject*> v);
    void DestroyComponent(Component* c);
    void Kill(Component* c);
    template <typename F>
    void RunList(UpdateList& list, F&& call);

    ObjectList objects_;
    std::vector<ComponentPtr> graveyard_;
    UpdateList lists_[3];
    std::vector<Behaviour*> pendingStart_;
    std::vector<Component*> built_;
    std::vector<Pending> destroyQueue_;
    std::vector<Pending> destroyBatch_;
    std::vector<Delayed> delayed_;
    std::vector<GameObject*> dead_;  // destroyed this frame, memory not yet freed
    std::uint64_t created_ = 0;      // objects made so far
    std::vector<std::vector<GameObject*>> scratch_;
    int buildDepth_ = 0;
    bool startsRunning_ = false;
};

}  // namespace engine
