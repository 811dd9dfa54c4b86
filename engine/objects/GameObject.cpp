/*
 * Creates, finds and tears down objects and attaches their components. Creation is handed to the
 * current ObjectWorld, while the lookups scan AllGameObjects and pass over objects that are dead,
 * due for destruction or inactive. Components enter the list through Attach, which keeps the
 * transform at index 0 with transform_ pointing to it, and then notifies the world. Tags and
 * template names are pointers into one shared set of strings, so objects with equal texts share a
 * copy.
 */
#include "engine/objects/GameObject.h"

#include <mutex>
#include <unordered_set>

#include "engine/objects/LayerMask.h"
#include "engine/objects/ObjectWorld.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneRegistry.h"

namespace engine {

void ComponentDeleter::operator()(Component* c) const noexcept {
    // An embedded component's memory belongs to its object, so only the destructor runs; delete
    // would free an address that was never allocated by itself.
    if (c->embedded_)
        c->~Component();
    else
        delete c;
}

namespace {
// The one copy of each tag and template name (node-based, so the copies stay put).
const std::string* Interned(std::string text) {
    static std::mutex mutex;
    static std::unordered_set<std::string> texts;
    // The set is shared by all objects, so the lock covers both lookup and insertion. Entries are
    // never erased, which keeps the returned pointers valid.
    std::lock_guard lock(mutex);
    return &*texts.insert(std::move(text)).first;
}
const std::string* Untagged() {
    static const std::string* const text = Interned("Untagged");
    return text;
}
const std::string* NoTemplate() {
    static const std::string* const text = Interned("");
    return text;
}
}  // namespace

GameObject::GameObject(std::string name)
    : name_(std::move(name)), tag_(Untagged()), templateName_(NoTemplate()) {
    kind_ = Kind::GameObject;
}

void GameObject::SetTag(std::string tag) {
    tag_ = Interned(std::move(tag));
}

void GameObject::SetTemplateName(std::string name) {
    templateName_ = Interned(std::move(name));
}

GameObject::~GameObject() {
    ReleaseComponents();
}

void GameObject::ReleaseComponents() {
    // Components go first, the transform last, so none sees a dangling transform.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    ObjectWorld* w = ObjectWorld::Current();
    if (!w) {
        Logf(LogLevel::Error, "GameObject::Create('{}'): no running Application", name);
        return nullptr;
    }
    return w->CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    std::size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    for (GameObject* go : AllGameObjects()) {
        if (!go->IsAlive() || go->IsDestroyRequested() || !go->activeInHierarchy_) continue;
        if (slash == std::string_view::npos) {
            if (go->name_ == nameOrPath) return go;
            continue;
        }
        // A path has to start at a root. "Ship/Gun/Barrel" looks for roots named "Ship" and asks
        // each one's transform for "Gun/Barrel"; a root without an active match does not end the
        // search, and the next one of that name is tried.
        if (go->transform_->parent() || go->name_ != first) continue;
        if (Transform* t = go->transform_->Find(nameOrPath.substr(slash + 1));
            t && t->gameObject()->activeInHierarchy_)
            return t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    // Compares the text, not the pointer, because the tag asked for is not interned.
    for (GameObject* o : AllGameObjects())
        if (o->IsAlive() && !o->IsDestroyRequested() && o->activeInHierarchy_ && *o->tag_ == tag) return o;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* o : AllGameObjects())
        if (o->IsAlive() && !o->IsDestroyRequested() && o->activeInHierarchy_ && *o->tag_ == tag)
            out.push_back(o);
    return out;
}

std::string GameObject::layerName() const {
    return LayerMask::LayerToName(layer_);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerMask::Count) {
        Logf(LogLevel::Error, "SetLayer: layer {} of '{}' is out of range 0..31", layer, name_);
        return;
    }
    layer_ = layer;
}

void GameObject::SetLayer(std::string_view layerName) {
    int layer = LayerMask::NameToLayer(layerName);
    if (layer < 0) {
        Logf(LogLevel::Error, "SetLayer: no layer named '{}' (object '{}')", layerName, name_);
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // On a dead object the flag is stored but the world is not asked to refresh.
    if (!IsAlive()) return;
    if (ObjectWorld* w = ObjectWorld::Current()) w->RefreshActive(this);
}

Scene GameObject::scene() const {
    SceneRegistry* s = SceneRegistry::Current();
    if (!s || !IsAlive()) return Scene{};
    return s->ByHandle(sceneHandle_);
}

void GameObject::AttachOwnTransform() {
    auto* t = ::new (static_cast<void*>(ownTransform_)) Transform();
    // Must be set before Attach, which takes ownership at once: if it refuses the component, the
    // deleter has to know not to free this memory.
    t->embedded_ = true;
    Attach(t, 0, true, sizeof(Transform));
}

Component* GameObject::Attach(Component* added, std::uint8_t overrides, bool isTransform, std::size_t size) {
    // Owned from the first line, so the early return below destroys the component instead of
    // leaking it.
    ComponentPtr c(added);
    if (!IsAlive()) {
        Logf(LogLevel::Error, "AddComponent: '{}' is destroyed", name_);
        return nullptr;
    }
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->overrides_ = overrides;
    // Offset within the 64-byte cache line plus size: 32 bytes at offset 48 end at 80 and span two
    // lines, while at offset 32 they end at exactly 64 and fit one.
    raw->wide_ = (reinterpret_cast<std::uintptr_t>(raw) & 63) + size > 64;
    if (isTransform) {
        auto* fresh = static_cast<Transform*>(raw);
        Transform* old = transform_;
        if (!old) {
            transform_ = fresh;
            // The first component: nothing to move aside.
            if (components_.empty())
                components_.push_back(std::move(c));
            else
                components_.insert(components_.begin(), std::move(c));
        } else {
            // A derived transform takes the old one's place in the tree.
            fresh->CopyFrom(*old);
            // The parent's child entry is replaced in place, so the sibling order stays the same.
            fresh->parent_ = old->parent_;
            if (fresh->parent_)
                for (Transform*& sib : fresh->parent_->children_)
                    if (sib == old) sib = fresh;
            fresh->children_ = std::move(old->children_);
            // The old transform is cut off from the tree, so that nothing reached through it leads
            // to nodes that now belong to the new one.
            old->children_.clear();
            old->parent_ = nullptr;
            for (Transform* child : fresh->children_) child->parent_ = fresh;
            transform_ = fresh;
            // Moved out before the slot is overwritten, as assigning over it would delete the old
            // transform right here. Marked dead, it passes to the world instead; with no world it
            // is destroyed when this block ends.
            ComponentPtr previous = std::move(components_[0]);
            components_[0] = std::move(c);
            previous->MarkDead();
            if (ObjectWorld* w = ObjectWorld::Current()) w->Bury(std::move(previous));
        }
    } else {
        components_.push_back(std::move(c));
    }
    // Comes last, so the world sees a component that has its owner, its flags and its place in the
    // list. By now c has been moved from, and raw is the pointer to use.
    if (ObjectWorld* w = ObjectWorld::Current()) w->OnComponentAdded(raw);
    return raw;
}

}  // namespace engine
