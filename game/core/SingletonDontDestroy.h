#pragma once

#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "game/core/TypeName.h"

// A manager found or created on first use; one it creates itself is kept
// across scene loads (one found in a scene stays with that scene). It does
// not register itself when created.
//
//   class SalvixTimer : public SingletonDontDestroy<SalvixTimer> { ... };
template <typename T>
class SingletonDontDestroy : public engine::Behaviour {
  public:
    // The registered T while alive; else the active one found in the loaded
    // scenes; else a new kept object named after T.
    static T* Instance();
    static void SetInstance(T* value) { instance = value; }

  protected:
    SingletonDontDestroy() = default;

    static inline engine::Ref<T> instance;
};

template <typename T>
T* SingletonDontDestroy<T>::Instance() {
    if (!instance) {
        instance = engine::Object::FindObjectOfType<T>();
        if (!instance) {
            engine::GameObject* go = engine::GameObject::Create(std::string(TypeName<T>()));
            T* created = go->AddComponent<T>();
            instance = created;
            engine::Object::DontDestroyOnLoad(go);
        }
    }
    return instance.get();
}
