#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Component.h"
#include "engine/objects/ComponentList.h"
#include "engine/objects/ObjectList.h"
#include "engine/objects/ObjectPool.h"
#include "engine/objects/Transform.h"
#include "engine/scene/Scene.h"

namespace engine {

class ObjectWorld;

// An object in a scene: name, active flag, layer, tag, components and a
// Transform. Created with Create or by a template; owned by the engine and
// freed at the end of the frame it was destroyed in (hold Ref<GameObject>
// across frames, not raw pointers).
class GameObject final : public Object {
  public:
    // A new active object in the active scene (under parent, when given, local
    // values zero). Components added to it get Awake at once unless a build
    // (template, scene) is running.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The first active object with this name (or path "a/b/c" from a root);
    // nullptr when none.
    static GameObject* Find(std::string_view nameOrPath);
    // Active objects with the tag, creation order.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return *tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return *tag_ == tag; }
    int layer() const { return layer_; }
    // The layer's name ("Default", "UI", ...; empty when the layer has none).
    std::string layerName() const;
    // Out-of-range numbers and unknown names are refused with an error.
    void SetLayer(int layer);
    void SetLayer(std::string_view layerName);

    // Own flag.
    bool activeSelf() const { return activeSelf_; }
    // Own flag and every parent's.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activates or deactivates the object; behaviours below get OnEnable /
    // OnDisable as their state changes, and deactivation stops their routines.
    void SetActive(bool value);

    Transform* transform() const { return transform_; }
    // The scene the object belongs to (its root's).
    Scene scene() const;
    // Name of the template this object was built from (empty when none).
    const std::string& templateName() const { return *templateName_; }
    // Set by Instantiate; names the template a copy of this object is built from.
    void SetTemplateName(std::string name);

    // Adds a T built with args. A T derived from Transform replaces the
    // transform. Returns nullptr (and an error) on a destroyed object.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    // The first component that is a T, nullptr when none.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Self first, then children depth first; inactive objects only with includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then each parent.
    template <typename T>
    T* GetComponentInParent() const;
    // Every component, the transform first.
    const ComponentList& components() const { return components_; }

  private:
    friend class Object;
    friend class Component;
    friend class Transform;
    friend class ObjectWorld;
    friend class SceneManager;
    explicit GameObject(std::string name);

    // Takes ownership of c.
    Component* Attach(Component* c, std::uint8_t overrides, bool isTransform, std::size_t size);
    // The built-in transform, made inside the object's own memory (one block per object).
    void AttachOwnTransform();
    // Frees the components of a destroyed object (its shell stays until the
    // world compacts its list).
    void ReleaseComponents();
    void SetTransformInternal(Transform* t) { transform_ = t; }

    // What the frame loop touches first, the texts after.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dying_ = false;  // destruction notices ran or are running
    int layer_ = 0;
    int sceneHandle_ = 0;
    std::uint64_t listSeq_ = 0;  // where the world lists it
    Transform* transform_ = nullptr;
    // Next to the flags, so a destroy request reads one more line for the children.
    alignas(Transform) unsigned char ownTransform_[sizeof(Transform)];
    ComponentList components_;
    std::string name_;
    // Tags and template names are few and shared: kept once for the process.
    const std::string* tag_;
    const std::string* templateName_;
};

// The engine's objects for the running application, in creation order
// (defined in ObjectWorld.cpp).
const ObjectList& AllGameObjects();

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from engine::Component");
    std::uint8_t overrides = 0;
    if constexpr (std::is_base_of_v<Behaviour, T>)
        overrides = Behaviour::OverrideMask<T>() | Behaviour::NoticeMask<T>();
    return static_cast<T*>(
        Attach(new T(std::forward<Args>(args)...), overrides, std::is_base_of_v<Transform, T>, sizeof(T)));
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (c->IsAlive())
            if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (c->IsAlive())
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
        if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->children())
        for (T* t : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

// Component shorthands.
template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

// Object's find and instantiate templates.
template <typename T, typename Pred>
requires std::is_invocable_r_v<bool, Pred&, T*> T* Object::FindObjectOfType(Pred pred, bool includeInactive) {
    for (GameObject* go : AllGameObjects()) {
        if (!go->IsAlive() || go->IsDestroyRequested()) continue;
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (const auto& c : go->components())
            if (c->IsAlive())
                if (T* t = dynamic_cast<T*>(c.get()); t && pred(t)) return t;
    }
    return nullptr;
}

template <typename T>
T* Object::FindObjectOfType(bool includeInactive) {
    return FindObjectOfType<T>([](T*) { return true; }, includeInactive);
}

template <typename T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    FindObjectOfType<T>(
        [&out](T* t) {
            out.push_back(t);
            return false;
        },
        includeInactive);
    return out;
}

template <typename T>
requires std::is_base_of_v<Object, T> T* Object::Instantiate(const T* originalComponent, Transform* parent) {
    if (!originalComponent) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
        return Instantiate(static_cast<const GameObject*>(originalComponent), parent);
    } else {
        GameObject* copy = Instantiate(originalComponent->gameObject(), parent);
        return copy ? copy->template GetComponent<T>() : nullptr;
    }
}

template <typename T>
T* Object::InstantiateAs(const Template& tpl, Transform* parent) {
    GameObject* copy = Instantiate(tpl, parent);
    return copy ? copy->GetComponent<T>() : nullptr;
}

}  // namespace engine
