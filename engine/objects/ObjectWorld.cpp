/*
 * Carries scene objects and their components from creation to freed memory, calling their notices
 * on the way. A new component is awoken at once or when the outermost build ends, then enabled,
 * then queued for Start, and only after Start does it join the update lists that the Run methods
 * walk. Destruction goes the other way: requests are queued, ProcessDestroys runs OnDisable and
 * OnDestroy and marks the targets dead, and Reclaim frees them. Between those last two steps dead
 * objects stay readable, and many loops here rely on that when they test IsAlive on a stored
 * pointer. Notices may call back into this class, so flags are set before each call and state is
 * tested again after it.
 */
#include "engine/objects/ObjectWorld.h"

#include <algorithm>
#include <exception>

#include "engine/objects/BuildScope.h"
#include "engine/platform/Log.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/time/Application.h"

namespace engine {

namespace {

// Game code may throw; one failing behaviour must not take the frame down.
template <typename F>
void Guarded(const Component* c, const char* what, F&& f) {
    // A behaviour that throws is only logged. It keeps its place in the update lists, so it is
    // called again on the next pass.
    try {
        f();
    } catch (const std::exception& e) {
        Logf(LogLevel::Error, "Exception in {}.{}: {}", c->gameObject() ? c->name() : std::string("?"), what,
             e.what());
    } catch (...) {
        Logf(LogLevel::Error, "Exception in {}.{}", c->gameObject() ? c->name() : std::string("?"), what);
    }
}

// Appends go and then its descendants, each parent before its own children. RefreshActive and
// DestroyTrees depend on that order. The recursion is as deep as the hierarchy.
void CollectTree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform()->children()) CollectTree(child->gameObject(), out);
}

// A bound on notice rounds, for notices that keep creating objects under dying ones.
constexpr int kMaxRounds = 64;
// How far passes over scattered objects load ahead.
constexpr std::size_t kAhead = 4;
constexpr std::size_t kUpdateAhead = 16;

// Starts loading every line an object's destruction reads (its flags, tree,
// components and name): entries to destroy are scattered.
void PrefetchObject(const Object* obj) {
    // Queue entries may also be components, which need not be as large as a GameObject. A prefetch
    // is only a hint and does not fault, so reaching past their end does no harm.
    const char* p = reinterpret_cast<const char*>(obj);
    for (std::size_t at = 0; at < sizeof(GameObject); at += 64) __builtin_prefetch(p + at);
}
}  // namespace

// Starts loading the first component after an object's transform.
void ObjectWorld::PrefetchBehaviour(const Object* obj) {
    // Reads the object's own components_ array, so callers run PrefetchObject on the same entry a
    // few steps earlier to have that line loaded by now.
    if (obj->kind_ != Object::Kind::GameObject) return;
    const auto& comps = static_cast<const GameObject*>(obj)->components_;
    if (comps.size() > 1) __builtin_prefetch(comps[1].get());
}

Behaviour* ObjectWorld::Listed(std::uintptr_t entry) {
    // Clears the wide mark in the lowest bit: entry 0x1041 is the wide behaviour at 0x1040.
    return reinterpret_cast<Behaviour*>(entry & ~std::uintptr_t{1});
}

const ObjectList& AllGameObjects() {
    static const ObjectList none;
    ObjectWorld* w = ObjectWorld::Current();
    return w ? w->objects() : none;
}

Behaviour* ObjectWorld::AsBehaviour(Component* c) {
    return c->kind_ == Object::Kind::Behaviour ? static_cast<Behaviour*>(c) : nullptr;
}

ObjectWorld::ObjectWorld() {
    // The index picks the slot each list uses in a behaviour's slots_: 0 for Update, 1 for
    // FixedUpdate, 2 for LateUpdate.
    for (int i = 0; i < 3; ++i) lists_[i].which = i;
}

ObjectWorld::~ObjectWorld() {
    // Objects DestroyAll could not end (notices that kept making more).
    std::vector<GameObject*> left;
    // Copied first because Remove changes objects_ while it would be walked. No notices are called
    // for these objects.
    for (GameObject* go : objects_) left.push_back(go);
    for (GameObject* go : left) {
        objects_.Remove(go->listSeq_);
        delete go;
    }
}

ObjectWorld* ObjectWorld::Current() {
    Application* app = Application::Current();
    return app ? &app->world() : nullptr;
}

// ---- update lists ---------------------------------------------------------

void ObjectWorld::UpdateList::Add(Behaviour* b) {
    // A slot of -1 means not listed, 0 or more is an index into the bucket's items, and -3 or less
    // is a place in adds. The first waiting behaviour gets -3 and the second -4, and Remove turns
    // -4 back into index 1. Adding a listed behaviour again does nothing, so callers need not
    // check.
    if (b->slots_[which] != -1) return;
    // -3 - i: waiting at adds[i].
    b->slots_[which] = -3 - static_cast<int>(adds.size());
    adds.push_back(b);
    ++count;
}

void ObjectWorld::UpdateList::Remove(Behaviour* b) {
    int s = b->slots_[which];
    if (s == -1) return;
    if (s >= 0) {
        Bucket& bucket = BucketOf(b->listedOrder_);
        bucket.items[static_cast<std::size_t>(s)] = 0;
        ++bucket.holes;
        // Compacting moves entries, which would make a running pass skip or repeat some, so it
        // waits until no pass is running. Otherwise it happens once more than half the bucket is
        // holes: with 4 items the second removal leaves them in place (4 > 4 fails) and the third
        // compacts (6 > 4).
        if (running == 0 && bucket.holes * 2 > bucket.items.size()) Compact(bucket);
    } else {
        adds[static_cast<std::size_t>(-3 - s)] = nullptr;
    }
    b->slots_[which] = -1;
    --count;
}

ObjectWorld::Bucket& ObjectWorld::UpdateList::BucketOf(int order) {
    // Keeps buckets sorted by order, which is what makes a pass run lower execution orders first.
    // With buckets 0 and 10, order 5 is inserted between them. The insertion may move the buckets,
    // so a reference returned earlier must not be kept across another call.
    auto it = std::lower_bound(buckets.begin(), buckets.end(), order,
                               [](const Bucket& bucket, int o) { return bucket.order < o; });
    if (it == buckets.end() || it->order != order) {
        Bucket fresh;
        fresh.order = order;
        it = buckets.insert(it, std::move(fresh));
    }
    return *it;
}

void ObjectWorld::UpdateList::Compact(Bucket& bucket) {
    if (bucket.holes == 0) return;
    auto& items = bucket.items;
    // Slides live entries down over the holes without changing their order, and rewrites the slot
    // of each one moved. For items A, 0, C, 0, 0 the result is A, C: A keeps slot 0 and C's slot
    // goes from 2 to 1.
    std::size_t to = 0;
    for (std::size_t from = 0; from < items.size(); ++from) {
        const std::uintptr_t e = items[from];
        if (!e) continue;
        if (to != from) {
            items[to] = e;
            Listed(e)->slots_[which] = static_cast<int>(to);
        }
        ++to;
    }
    items.resize(to);
    bucket.holes = 0;
}

void ObjectWorld::UpdateList::CompactAll() {
    // Catches up on the compaction that Remove put off during the pass, using the same threshold.
    for (Bucket& bucket : buckets)
        if (bucket.holes * 2 > bucket.items.size()) Compact(bucket);
}

void ObjectWorld::UpdateList::Flush() {
    if (adds.empty()) return;
    for (Behaviour* b : adds) {
        if (!b) continue;
        // The waiting slot is replaced by the real index just before the push, so it equals the
        // position the entry gets. Entries nulled by Remove were skipped above. The lowest address
        // bit is free for the wide mark because of the object's alignment.
        Bucket& bucket = BucketOf(b->listedOrder_);
        b->slots_[which] = static_cast<int>(bucket.items.size());
        bucket.items.push_back(reinterpret_cast<std::uintptr_t>(b) | (b->wide_ ? 1u : 0u));
    }
    adds.clear();
}

template <typename F>
void ObjectWorld::RunList(UpdateList& list, F&& call) {
    list.Flush();
    ++list.running;
    // Buckets are only made by Flush, never during a pass.
    for (std::size_t k = 0; k < list.buckets.size(); ++k) {
        // Fixed before the bucket is walked, so entries that a nested pass flushes into it are not
        // visited by this one.
        const std::size_t n = list.buckets[k].items.size();
        for (std::size_t i = 0; i < n; ++i) {
            // Read again each time: a notice may flush into this bucket.
            const std::uintptr_t* items = list.buckets[k].items.data();
            // Behaviours sit where the pool put them: load the line (both
            // lines of a wide one) far enough ahead for the loads to overlap.
            if (i + kUpdateAhead < n) {
                const std::uintptr_t ahead = items[i + kUpdateAhead];
                const char* first = reinterpret_cast<const char*>(ahead & ~std::uintptr_t{1});
                __builtin_prefetch(first);
                if (ahead & 1) __builtin_prefetch(first + 64);
            }
            // A behaviour removed earlier in the pass reads as 0 here and is skipped.
            if (const std::uintptr_t e = items[i]) call(Listed(e));
        }
    }
    if (--list.running == 0) list.CompactAll();
}

// listedOrder_ must not change while any of the three slots is in use, because Remove uses it to
// find the bucket. A behaviour listed at order 5 whose executionOrder_ becomes 10 is still removed
// from bucket 5, and moves to 10 only when listed again from scratch.
void ObjectWorld::AddToLists(Behaviour* b) {
    // One order for the three lists, taken now: a later change waits for the next enable.
    if (b->slots_[0] == -1 && b->slots_[1] == -1 && b->slots_[2] == -1) b->listedOrder_ = b->executionOrder_;
    if (b->overrides_ & Behaviour::kUpdate) lists_[0].Add(b);
    if (b->overrides_ & Behaviour::kFixedUpdate) lists_[1].Add(b);
    if (b->overrides_ & Behaviour::kLateUpdate) lists_[2].Add(b);
}

void ObjectWorld::RemoveFromLists(Behaviour* b) {
    for (auto& list : lists_) list.Remove(b);
}

void ObjectWorld::RunUpdate() {
    RunList(lists_[0], [](Behaviour* b) { Guarded(b, "Update", [b] { b->Update(); }); });
}

void ObjectWorld::RunFixedUpdate() {
    RunList(lists_[1], [](Behaviour* b) { Guarded(b, "FixedUpdate", [b] { b->FixedUpdate(); }); });
}

void ObjectWorld::RunLateUpdate() {
    RunList(lists_[2], [](Behaviour* b) { Guarded(b, "LateUpdate", [b] { b->LateUpdate(); }); });
}

// ---- creation and lifecycle -----------------------------------------------

GameObject* ObjectWorld::CreateObject(std::string name, Transform* parent) {
    // A destroyed parent counts as none, so the object becomes a root in the active scene.
    if (parent && !parent->IsAlive()) parent = nullptr;
    auto* go = new GameObject(std::move(name));
    go->listSeq_ = objects_.Add(go);
    // The destroy paths compare this counter before and after notices to learn whether new objects
    // may have joined a dying tree.
    ++created_;
    SceneRegistry* scenes = SceneRegistry::Current();
    go->sceneHandle_ = scenes ? scenes->activeHandle : SceneRegistry::kUntitledHandle;
    go->AttachOwnTransform();
    if (parent) {
        Transform* t = go->transform();
        t->parent_ = parent;
        parent->children_.push_back(t);
        // Under a parent, the parent's scene replaces the active one set above, so a child is in
        // the same scene as its parent.
        go->sceneHandle_ = parent->gameObject()->sceneHandle_;
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
        parent->OnChildrenChanged();
    }
    return go;
}

void ObjectWorld::OnComponentAdded(Component* c) {
    if (buildDepth_ > 0) {
        // While this flag is set, Awaken and RefreshActive leave the component alone, so
        // activating its object in the middle of a build does not wake it early.
        c->pendingAwake_ = true;
        built_.push_back(c);
        return;
    }
    Awaken(c);
}

void ObjectWorld::Awaken(Component* c) {
    GameObject* go = c->gameObject();
    // A component on an inactive object is left unawoken here; RefreshActive calls this again once
    // the object becomes active.
    if (!c->IsAlive() || c->awoken_ || c->pendingAwake_ || !go->activeInHierarchy_) return;
    // Set before Awake runs, so a notice that leads back here cannot awaken the component twice.
    c->awoken_ = true;
    auto* b = AsBehaviour(c);
    if (!b) return;
    if (b->overrides_ & Behaviour::kAwake) Guarded(b, "Awake", [b] { b->Awake(); });
    // Awake may have destroyed, disabled or deactivated the behaviour, so its state is tested
    // afresh.
    if (b->IsAlive() && b->enabled_ && b->gameObject()->activeInHierarchy_) Enable(b);
}

void ObjectWorld::EndBuild() {
    // Only the outermost build awakens anything: depth 2 drops to 1 and returns, depth 1 drops to
    // 0 and goes on.
    if (buildDepth_ <= 0 || --buildDepth_ > 0) return;
    // Awake may start another build; take the list so that one collects its own.
    std::vector<Component*> built;
    built.swap(built_);
    // All flags are cleared before the first Awake, so an Awake that activates another built
    // object can wake its components right away. awoken_ then makes the later turn in this loop do
    // nothing.
    for (Component* c : built) c->pendingAwake_ = false;
    for (Component* c : built)
        if (c->IsAlive()) Awaken(c);
}

void ObjectWorld::Enable(Behaviour* b) {
    if (b->enableNotified_ || !b->IsAlive()) return;
    // Set before OnEnable, so a behaviour that disables itself there still gets its matching
    // OnDisable, and a repeated Enable is ignored.
    b->enableNotified_ = true;
    if (b->started_) {
        AddToLists(b);
    } else if (!b->inPendingStart_) {
        // Keeps one entry per behaviour even if it is disabled and enabled again before
        // ProcessStarts runs.
        b->inPendingStart_ = true;
        pendingStart_.push_back(b);
    }
    if (b->overrides_ & Behaviour::kOnEnable) Guarded(b, "OnEnable", [b] { b->OnEnable(); });
}

void ObjectWorld::Disable(Behaviour* b) {
    if (!b->enableNotified_) return;
    b->enableNotified_ = false;
    // Leaves any entry in pendingStart_; ProcessStarts skips it while enableNotified_ is false.
    // Routines are not stopped here, so callers that need that do it themselves.
    RemoveFromLists(b);
    if (b->overrides_ & Behaviour::kOnDisable) Guarded(b, "OnDisable", [b] { b->OnDisable(); });
}

void ObjectWorld::RefreshActive(GameObject* go) {
    // Reused vectors: taking a pooled object and giving it back every step must not allocate.
    std::vector<GameObject*> tree = TakeScratch();
    CollectTree(go, tree);
    std::vector<GameObject*> changed = TakeScratch();
    // Flags first (so notices see the final state), then notices parent first.
    for (GameObject* o : tree) {
        Transform* p = o->transform()->parent();
        // The parent's flag is already up to date because the tree lists parents first. A child
        // with activeSelf_ set under an inactive parent therefore comes out inactive.
        bool active = o->activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
        if (active != o->activeInHierarchy_) {
            o->activeInHierarchy_ = active;
            changed.push_back(o);
        }
    }
    for (GameObject* o : changed) {
        if (!o->IsAlive()) continue;
        // Components may be added by the notices; walk by index.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (!c->IsAlive()) continue;
            auto* b = AsBehaviour(c);
            // Reads the flag as it is now, since an earlier notice may have switched the object
            // again after changed was filled. Enable and Disable ignore calls that would change
            // nothing.
            if (o->activeInHierarchy_) {
                if (!c->awoken_) {
                    Awaken(c);
                } else if (b && b->enabled_ && !c->pendingAwake_) {
                    Enable(b);
                }
            } else if (b) {
                Disable(b);
                if (b->routineCount_ > 0) RoutineScheduler::Current()->StopAll(b);
            }
        }
    }
    GiveScratch(std::move(changed));
    GiveScratch(std::move(tree));
}

void ObjectWorld::ProcessStarts() {
    // A nested call returns at once; the outer loop rereads the size and picks up whatever was
    // added.
    if (startsRunning_) return;
    startsRunning_ = true;
    // Starts may enable more behaviours; they join this pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* b = pendingStart_[i];
        b->inPendingStart_ = false;
        if (!b->IsAlive() || !b->enableNotified_ || b->started_ || b->IsDestroyRequested()) continue;
        // Set before Start, so disabling and enabling inside it goes straight to the lists. The
        // AddToLists below then finds the slots taken and adds nothing twice.
        b->started_ = true;
        if (b->overrides_ & Behaviour::kStart) Guarded(b, "Start", [b] { b->Start(); });
        if (b->IsAlive() && b->enableNotified_) AddToLists(b);
    }
    // Entries skipped above wait for their next enable.
    pendingStart_.clear();
    startsRunning_ = false;
}

// ---- destruction ----------------------------------------------------------

void ObjectWorld::RequestDestroy(Object* obj, float delay) {
    if (!obj || !obj->IsAlive()) return;
    if (delay > 0.0f) {
        // Keeps the life link because the object may be destroyed and freed before the delay runs
        // out. destroyRequested_ stays unset, so an immediate request can still overtake this one.
        delayed_.push_back({obj, obj->Liveness(), delay});
        return;
    }
    if (obj->destroyRequested_) return;
    if (obj->kind_ == Object::Kind::GameObject) {
        auto* go = static_cast<GameObject*>(obj);
        if (go->transform_->children_.empty()) {
            go->destroyRequested_ = true;
        } else {
            // The whole subtree is marked but only its root is queued, as destroying the root
            // takes the rest along. Later immediate requests for a marked descendant are then
            // ignored.
            std::vector<GameObject*> tree = TakeScratch();
            CollectTree(go, tree);
            for (GameObject* o : tree) o->destroyRequested_ = true;
            GiveScratch(std::move(tree));
        }
    } else if (obj->kind_ == Object::Kind::Transform) {
        Logf(LogLevel::Error, "Destroy: the Transform of '{}' cannot be destroyed; destroy its GameObject",
             static_cast<Component*>(obj)->name());
        return;
    } else {
        obj->destroyRequested_ = true;
    }
    destroyQueue_.push_back({obj});
}

void ObjectWorld::DestroyNow(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    if (obj->kind_ == Object::Kind::GameObject) {
        auto* go = static_cast<GameObject*>(obj);
        // An object already dying goes to DestroyTrees instead, which passes over it and so does
        // not repeat its notices.
        if (!go->dying_ && go->transform_->children_.empty()) return DestroyLeaf(go);
        std::vector<GameObject*> roots = TakeScratch();
        roots.push_back(go);
        DestroyTrees(roots);
        GiveScratch(std::move(roots));
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        DestroyComponent(c);
    }
}

std::vector<GameObject*> ObjectWorld::TakeScratch() {
    // Each nested user pops a vector of its own, so a destroy started from a notice cannot
    // overwrite the one in use outside. Returned vectors keep their capacity.
    if (scratch_.empty()) return {};
    std::vector<GameObject*> v = std::move(scratch_.back());
    scratch_.pop_back();
    v.clear();
    return v;
}

void ObjectWorld::GiveScratch(std::vector<GameObject*> v) {
    scratch_.push_back(std::move(v));
}

void ObjectWorld::ProcessDestroys(float scaledDt) {
    if (!delayed_.empty()) {
        for (std::size_t i = 0; i < delayed_.size();) {
            Delayed& d = delayed_[i];
            if (!d.life->alive) {
                delayed_.erase(delayed_.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            d.remaining -= scaledDt;
            if (d.remaining <= 0.0f) {
                // Copied out because the erase ends the life of d. The request goes into the queue
                // handled below, so an expired object is destroyed in this same call. With steps
                // of 0.02, a delay of 0.05 runs out on the third call.
                Object* obj = d.obj;
                delayed_.erase(delayed_.begin() + static_cast<std::ptrdiff_t>(i));
                RequestDestroy(obj, 0.0f);
                continue;
            }
            ++i;
        }
    }
    for (int round = 0; round < kMaxRounds && !destroyQueue_.empty(); ++round) {
        destroyBatch_.clear();
        // Requests made by notices land in the emptied queue and form the next round. Whatever
        // remains after kMaxRounds stays queued for the next call.
        destroyBatch_.swap(destroyQueue_);
        const std::size_t n = destroyBatch_.size();
        for (std::size_t i = 0; i < n; ++i) {
            // The object first, its behaviour once the object is in.
            if (i + kAhead < n) PrefetchObject(destroyBatch_[i + kAhead].obj);
            if (i + kAhead / 2 < n) PrefetchBehaviour(destroyBatch_[i + kAhead / 2].obj);
            Object* obj = destroyBatch_[i].obj;
            // An earlier entry of the batch may have destroyed this one already.
            if (obj->IsAlive()) DestroyNow(obj);
        }
    }
    destroyBatch_.clear();
}

void ObjectWorld::DestroyComponent(Component* c) {
    if (!c->IsAlive()) return;
    if (c->kind_ == Object::Kind::Transform) {
        Logf(LogLevel::Error, "Destroy: the Transform of '{}' cannot be destroyed; destroy its GameObject",
             c->name());
        return;
    }
    if (auto* b = AsBehaviour(c)) {
        Disable(b);
        // Only a behaviour that was awoken gets OnDestroy. The flag is cleared first, so a nested
        // destroy cannot send it again.
        if (b->awoken_ && b->IsAlive()) {
            b->awoken_ = false;
            if (b->overrides_ & Behaviour::kOnDestroy) Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
        }
    }
    if (!c->IsAlive()) return;
    Kill(c);
    GameObject* go = c->gameObject();
    auto& comps = go->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it) {
        if (it->get() == c) {
            // Ownership moves to the graveyard, so a component destroyed from one of its own
            // methods keeps its memory until Reclaim.
            graveyard_.push_back(std::move(*it));
            comps.erase(it);
            break;
        }
    }
}

void ObjectWorld::Kill(Component* c) {
    if (auto* b = AsBehaviour(c)) {
        // Disable has normally done this already, but OnDestroy may have enabled the behaviour
        // again. It is taken out here without another OnDisable, so that no list keeps an entry
        // for a dead behaviour.
        RemoveFromLists(b);
        b->enableNotified_ = false;
        RoutineScheduler* rs = RoutineScheduler::Current();
        if (rs) {
            if (b->routineCount_ > 0) rs->StopAll(b);
            if (b->timerCount_ > 0) rs->CancelAllTimers(b);
        }
    }
    c->MarkDead();
}

void ObjectWorld::DestroyLeaf(GameObject* o) {
    const std::uint64_t createdBefore = created_;
    o->dying_ = o->destroyRequested_ = true;
    auto& comps = o->components_;
    // Walked by index with the size reread, since notices may add components and move the array.
    for (std::size_t i = 0; i < comps.size(); ++i)
        if (auto* b = AsBehaviour(comps[i].get())) {
            Disable(b);
            if (b->routineCount_ > 0) RoutineScheduler::Current()->StopAll(b);
        }
    for (std::size_t i = 0; i < comps.size(); ++i) {
        auto* b = AsBehaviour(comps[i].get());
        if (b && b->awoken_ && b->IsAlive()) {
            b->awoken_ = false;
            if (b->overrides_ & Behaviour::kOnDestroy) Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
        }
    }
    if (!o->IsAlive()) return;
    if (created_ != createdBefore && !o->transform_->children_.empty()) {
        std::vector<GameObject*> roots = TakeScratch();
        roots.push_back(o);
        // The notices created children, so the tree version takes over. Passing o as notified gets
        // it killed with them without running its own notices a second time.
        DestroyTrees(roots, o);
        GiveScratch(std::move(roots));
        return;
    }
    Transform* t = o->transform_;
    // A notice may have destroyed the parent meanwhile; a dead parent's child list is left as it
    // is.
    if (t->parent_ && t->parent_->IsAlive()) t->DetachFromParent();
    for (auto& c : comps) Kill(c.get());
    o->MarkDead();
    dead_.push_back(o);
}

void ObjectWorld::DestroyTrees(const std::vector<GameObject*>& roots, GameObject* notified) {
    std::vector<GameObject*> done = TakeScratch();  // notified so far, in notice order
    if (notified) done.push_back(notified);
    std::vector<GameObject*> tree = TakeScratch();
    std::vector<GameObject*> fresh = TakeScratch();
    std::uint64_t createdBefore = created_;
    for (int round = 0; round < kMaxRounds; ++round) {
        // Each round collects the trees again and notifies only objects not yet dying, so children
        // created by one round's notices get theirs in the next. Nothing is killed until the
        // rounds end, so notices can still reach the whole tree alive.
        tree.clear();
        for (GameObject* r : roots)
            if (r->IsAlive()) CollectTree(r, tree);
        fresh.clear();
        for (GameObject* o : tree)
            if (!o->dying_) fresh.push_back(o);
        if (fresh.empty()) break;
        // Marked before the first notice, so a nested destroy inside this tree does not notify the
        // same objects again.
        for (GameObject* o : fresh) o->dying_ = o->destroyRequested_ = true;
        // Every OnDisable first, then every OnDestroy, parents before children.
        for (GameObject* o : fresh)
            for (std::size_t i = 0; i < o->components_.size(); ++i)
                if (auto* b = AsBehaviour(o->components_[i].get())) {
                    Disable(b);
                    if (b->routineCount_ > 0) RoutineScheduler::Current()->StopAll(b);
                }
        for (GameObject* o : fresh)
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                auto* b = AsBehaviour(o->components_[i].get());
                if (b && b->awoken_ && b->IsAlive()) {
                    b->awoken_ = false;
                    if (b->overrides_ & Behaviour::kOnDestroy)
                        Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
                }
            }
        done.insert(done.end(), fresh.begin(), fresh.end());
        // Only objects made by the notices can join the trees.
        if (created_ == createdBefore) break;
        createdBefore = created_;
    }
    // Only roots are unlinked; links inside a tree are left, since its objects die together.
    for (GameObject* r : roots) {
        if (!r->IsAlive()) continue;
        Transform* t = r->transform();
        if (t->parent_ && t->parent_->IsAlive()) t->DetachFromParent();
    }
    for (GameObject* o : done) {
        if (!o->IsAlive()) continue;
        for (auto& c : o->components_) Kill(c.get());
        o->MarkDead();
        dead_.push_back(o);
    }
    GiveScratch(std::move(fresh));
    GiveScratch(std::move(tree));
    GiveScratch(std::move(done));
}

void ObjectWorld::DestroyScene(int sceneHandle) {
    for (int round = 0; round < kMaxRounds; ++round) {
        std::vector<GameObject*> roots;
        // Gathers the roots before destroying, as notices may add to objects_. Another round
        // follows for roots they create in this scene, up to kMaxRounds.
        for (GameObject* o : objects_)
            if (o->IsAlive() && o->sceneHandle_ == sceneHandle && !o->transform()->parent())
                roots.push_back(o);
        if (roots.empty()) return;
        DestroyTrees(roots);
    }
}

void ObjectWorld::DestroyAll() {
    for (int round = 0; round < kMaxRounds; ++round) {
        std::vector<GameObject*> roots;
        for (GameObject* o : objects_)
            if (o->IsAlive() && !o->transform()->parent()) roots.push_back(o);
        if (roots.empty()) break;
        DestroyTrees(roots);
    }
    // Frees at once what was destroyed here; objects still alive after the last round are left to
    // the destructor.
    Reclaim();
}

void ObjectWorld::Reclaim() {
    if (dead_.empty() && graveyard_.empty()) return;
    // Requests left for the next frame must not outlive their targets' memory.
    std::erase_if(destroyQueue_, [](const Pending& p) { return !p.obj->IsAlive(); });
    // These filters read IsAlive through the stored pointers, so they must come before the
    // graveyard is cleared and objects are deleted. delayed_ needs none, because it checks its
    // life link first.
    std::erase_if(pendingStart_, [](Behaviour* b) { return !b->IsAlive(); });
    std::erase_if(built_, [](Component* c) { return !c->IsAlive(); });
    graveyard_.clear();
    // Only the objects destroyed this frame; their memory goes back to the
    // pool, where the next spawns take it while it is still in the cache.
    std::vector<GameObject*> dead;
    // Destructors may add to dead_, so the loop walks a separate vector that cannot grow or move
    // under it.
    dead.swap(dead_);
    for (std::size_t i = 0; i < dead.size(); ++i) {
        if (i + kAhead < dead.size()) PrefetchObject(dead[i + kAhead]);
        if (i + kAhead / 2 < dead.size()) PrefetchBehaviour(dead[i + kAhead / 2]);
        GameObject* go = dead[i];
        objects_.Remove(go->listSeq_);
        delete go;
    }
    // Component destructors may have destroyed more; those go next frame.
    dead.clear();
    // Hands the emptied vector back so its capacity serves the next frame, unless destructors have
    // already put new entries in dead_.
    if (dead_.empty()) dead_.swap(dead);
}

// Each descendant is changed too, which keeps a subtree in one scene.
void ObjectWorld::MoveToScene(GameObject* go, int sceneHandle) {
    go->sceneHandle_ = sceneHandle;
    for (Transform* child : go->transform()->children()) MoveToScene(child->gameObject(), sceneHandle);
}

// ---- BuildScope -------------------------------------------------------------

BuildScope::BuildScope() : active_(ObjectWorld::Current() != nullptr) {
    if (active_) ObjectWorld::Current()->BeginBuild();
}

BuildScope::~BuildScope() {
    // active_ remembers whether a build was begun, so one that never began is not ended. The world
    // is looked up again because it may have gone since.
    if (active_ && ObjectWorld::Current()) ObjectWorld::Current()->EndBuild();
}

}  // namespace engine
