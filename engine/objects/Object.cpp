/*
 * Gives scene objects their ids, pool memory and liveness tracking, and carries out destruction
 * and template instantiation. Destroy and its relatives resolve a GameObject or component and pass
 * the work to the current ObjectWorld, doing nothing when there is none. The Instantiate overloads
 * end in Build, which looks a template up by name and runs its builder on a new object, so copying
 * an object means building its template again. The liveness block is made on first demand and can
 * outlive the object, since links hold it too.
 */
#include "engine/objects/Object.h"

#include <atomic>

#include "engine/objects/BuildScope.h"
#include "engine/objects/ObjectPool.h"
#include "engine/objects/ObjectWorld.h"
#include "engine/objects/Template.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneRegistry.h"

namespace engine {

namespace {
std::atomic<int> gLastInstanceId{0};
constexpr int kIdBlock = 4096;

// Each thread takes ids in blocks: one shared increment per block instead of
// a locked add on every object (ids still rise in creation order per thread).
int NextInstanceId() {
    // Equal start values make a thread's first call fetch a block. The first block taken in the
    // process yields ids 1 to 4096, the next starts at 4097; the + 1 keeps 0 from being handed
    // out.
    thread_local int next = 0;
    thread_local int end = 0;
    if (next == end) {
        next = gLastInstanceId.fetch_add(kIdBlock, std::memory_order_relaxed) + 1;
        end = next + kIdBlock;
    }
    return next++;
}
}  // namespace

Object::Object() : instanceId_(NextInstanceId()) {}

// Clears the flag before giving up the object's own hold, so links that remain read a dead object
// from a block that is still allocated.
Object::~Object() {
    if (life_) {
        life_->alive = false;
        detail::LifeLink::Drop(life_);
    }
}

void detail::LifeLink::Drop(Liveness* life) noexcept {
    // fetch_sub returns the count before the decrement, so 1 means this was the last hold.
    // Acquire-release ordering makes other holders' earlier work visible before the block is
    // freed.
    if (life && life->holds.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        life->~Liveness();
        ObjectPool::Release(life, sizeof(Liveness));
    }
}

void* Object::operator new(std::size_t size) {
    return ObjectPool::Allocate(size);
}
// Over-aligned types bypass the pool, and the aligned delete below must match this choice.
void* Object::operator new(std::size_t size, std::align_val_t align) {
    return ::operator new(size, align);
}
void Object::operator delete(void* p, std::size_t size) noexcept {
    ObjectPool::Release(p, size);
}
void Object::operator delete(void* p, std::size_t size, std::align_val_t align) noexcept {
    ::operator delete(p, size, align);
}

// The new block starts with one hold, the object's own, and Share adds the caller's, so the first
// call leaves the count at 2. Copying alive_ matters when the first link is asked for after
// MarkDead.
detail::LifeLink Object::Liveness() const {
    if (!life_) {
        life_ = ::new (ObjectPool::Allocate(sizeof(detail::Liveness))) detail::Liveness();
        life_->alive = alive_;
    }
    return detail::LifeLink::Share(life_);
}

// Only flags change here; the object's hold on the block stays until the destructor drops it.
void Object::MarkDead() {
    alive_ = false;
    destroyRequested_ = true;
    if (life_) life_->alive = false;
}

void Object::Destroy(Object* obj, float delaySeconds) {
    if (ObjectWorld* w = ObjectWorld::Current()) w->RequestDestroy(obj, delaySeconds);
}

void Object::DestroyImmediate(Object* obj) {
    if (ObjectWorld* w = ObjectWorld::Current()) w->DestroyNow(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    ObjectWorld* w = ObjectWorld::Current();
    if (!w || !obj || !obj->IsAlive()) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        // A component stands for the object it sits on; anything else leaves go null and is
        // ignored.
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    }
    if (!go) return;
    GameObject* root = go->transform()->root()->gameObject();
    if (root != go)
        Logf(LogLevel::Warning, "DontDestroyOnLoad: '{}' is not a root object; keeping its root '{}'",
             go->name(), root->name());
    w->MoveToScene(root, SceneRegistry::kPersistentHandle);
}

namespace {
GameObject* Build(std::string_view name, Transform* parent, const Vector3* position,
                  const Quaternion* rotation) {
    const Template::Builder* found = Template::Find(name);
    if (!found) {
        Logf(LogLevel::Error, "Instantiate: no template named '{}'", name);
        return nullptr;
    }
    if (!ObjectWorld::Current()) {
        Logf(LogLevel::Error, "Instantiate '{}': no running Application", name);
        return nullptr;
    }
    // A copy, so that a builder registering templates cannot pull it away.
    Template::Builder builder = *found;
    // Lives until the function returns, so the builder and the placement below both run within the
    // build, during which added components do not get Awake at once.
    BuildScope scope;
    GameObject* go = GameObject::Create(std::string(name), parent);
    go->SetTemplateName(std::string(name));
    try {
        builder(*go);
    } catch (const std::exception& e) {
        // A std::exception stops the builder but not the call: the object is still returned, with
        // whatever was added before the throw.
        Logf(LogLevel::Error, "Instantiate '{}': the template failed: {}", name, e.what());
    }
    // The builder may have destroyed the object. Placement comes after it so that the caller's
    // position and rotation win over those the template set.
    if (go->IsAlive()) {
        if (position) go->transform()->SetPosition(*position);
        if (rotation) go->transform()->SetRotation(*rotation);
    }
    return go;
}
}  // namespace

GameObject* Object::Instantiate(std::string_view templateName, Transform* parent) {
    return Build(templateName, parent, nullptr, nullptr);
}

GameObject* Object::Instantiate(std::string_view templateName, Transform* parent, Vector3 position,
                                Quaternion rotation) {
    return Build(templateName, parent, &position, &rotation);
}

GameObject* Object::Instantiate(const Template& tpl, Transform* parent) {
    return Instantiate(tpl.name(), parent);
}

GameObject* Object::Instantiate(const Template& tpl, Transform* parent, Vector3 position,
                                Quaternion rotation) {
    return Instantiate(tpl.name(), parent, position, rotation);
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    if (original->templateName().empty()) {
        Logf(LogLevel::Error, "Instantiate: '{}' was not built from a template and cannot be copied",
             original->name());
        return nullptr;
    }
    return Instantiate(original->templateName(), parent);
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, Vector3 position,
                                Quaternion rotation) {
    if (!original) return nullptr;
    if (original->templateName().empty()) {
        Logf(LogLevel::Error, "Instantiate: '{}' was not built from a template and cannot be copied",
             original->name());
        return nullptr;
    }
    return Instantiate(original->templateName(), parent, position, rotation);
}

}  // namespace engine
