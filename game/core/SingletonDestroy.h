#pragma once

#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "game/core/TypeName.h"

// A manager that belongs to the current scene: found or created on first
// use, it dies with its scene. The next lookup after a scene change finds
// (or creates) the new scene's copy.
//
//   class PoolObjectManager : public SingletonDestroy<PoolObjectManager> { ... };
//   PoolObjectManager::Instance()->...;
template <typename T>
class SingletonDestroy : public engine::Behaviour {
  public:
    // The registered T while alive; else the active one found in the loaded
    // scenes; else a new object (named after T) in the active scene.
    static T* Instance();
    // The registered T while alive, else null; never creates one.
    static T* Peek() { return instance.get(); }
    static void SetInstance(T* value) { instance = value; }

  protected:
    SingletonDestroy() = default;

    // When the component is created: registers it.
    virtual void OnCreated();

    void Awake() final { OnCreated(); }

    static inline engine::Ref<T> instance;
};

template <typename T>
T* SingletonDestroy<T>::Instance() {
    if (!instance) {
        instance = engine::Object::FindObjectOfType<T>();
        if (!instance) {
            T* created = engine::GameObject::Create(std::string(TypeName<T>()))->AddComponent<T>();
            instance = created;
        }
    }
    return instance.get();
}

template <typename T>
void SingletonDestroy<T>::OnCreated() {
    instance = static_cast<T*>(this);
}
