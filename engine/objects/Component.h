#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Object.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to a GameObject. Created only by GameObject::AddComponent;
// owned by its object. gameObject() is not set yet inside the constructor:
// reach the object from Awake on.
class Component : public Object {
  public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // The object's name and tag.
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Shorthands for the same calls on gameObject().
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

  protected:
    Component() { kind_ = Kind::Component; }

  private:
    friend class GameObject;
    friend class ObjectWorld;
    friend class Behaviour;
    friend class Application;
    friend struct ComponentDeleter;
    // The flags sit in the bytes Object leaves after its own, so that with the
    // pointer a component's part is 32 bytes and a small behaviour fits one
    // cache line. Behaviour's flags are kept here for the same reason.
    bool awoken_ : 1 = false;          // Awake ran (or, for plain components, creation finished)
    bool pendingAwake_ : 1 = false;    // waits for the end of a build
    bool embedded_ : 1 = false;        // lives inside its object's memory (freed with it)
    bool enabled_ : 1 = true;          // Behaviour's
    bool enableNotified_ : 1 = false;  // OnEnable ran and OnDisable has not
    bool started_ : 1 = false;
    bool inPendingStart_ : 1 = false;
    bool wide_ : 1 = false;       // spans more than one cache line
    std::uint8_t overrides_ = 0;  // a behaviour's OverrideMask | NoticeMask of its class
    GameObject* gameObject_ = nullptr;
};

}  // namespace engine
