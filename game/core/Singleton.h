#pragma once

#include <mutex>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/platform/Log.h"
#include "game/core/TypeName.h"

namespace singleton_detail {
// Remembers the flag reset of a Singleton<T> that saw the quit notice.
void RememberQuit(void (*reset)());
}  // namespace singleton_detail

// Clears the quit flag of every Singleton<T>, for a new Application started
// in the same process (test harnesses); the game itself never calls it.
void ResetSingletonQuitFlags();

// A persistent manager: a component on an object kept across scene loads,
// found in the loaded scenes or created on first use. Once the application
// quits nothing is created any more and Instance() gives nullptr.
//
//   class GameManager : public Singleton<GameManager> { ... };
//   if (auto* gm = GameManager::Instance()) gm->Login();
//
// Managers hook creation through OnCreated (Awake is taken) and the quit
// notice through OnApplicationQuit, calling the base versions where needed.
template <typename T>
class Singleton : public engine::Behaviour {
  public:
    // The one T: the registered one; else the active one found in the loaded
    // scenes (kept across loads from then on); else a new object named
    // "(singleton) <T>". Two or more found: an error is logged and one of them
    // is returned, nothing is created. nullptr after the quit notice.
    static T* Instance();
    // The registered T when it is still alive; never looks up, creates or logs.
    static T* Peek() { return instance.get(); }

  protected:
    Singleton() = default;

    // When the component is created: registers it and keeps its object
    // across scene loads.
    virtual void OnCreated();
    // Marks the application as quitting for T.
    void OnApplicationQuit() override;

    void Awake() final { OnCreated(); }

    static inline engine::Ref<T> instance;
    static inline std::recursive_mutex lock;
    static inline bool applicationIsQuitting = false;
};

template <typename T>
T* Singleton<T>::Instance() {
    if (applicationIsQuitting) {
        engine::LogWarning("[Singleton] Instance '" + std::string(TypeName<T>()) +
                           "' already destroyed on application quit. Won't create again - returning null.");
        return nullptr;
    }
    std::lock_guard guard(lock);
    if (!instance) {
        instance = engine::Object::FindObjectOfType<T>();
        if (instance) engine::Object::DontDestroyOnLoad(instance->gameObject());
        if (engine::Object::FindObjectsOfType<T>().size() > 1) {
            engine::LogError(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
            return instance.get();
        }
        if (!instance && !applicationIsQuitting) {
            engine::GameObject* go = engine::GameObject::Create("(singleton) " + std::string(TypeName<T>()));
            T* created = go->AddComponent<T>();
            instance = created;
            engine::Object::DontDestroyOnLoad(go);
        }
    }
    return instance.get();
}

template <typename T>
void Singleton<T>::OnCreated() {
    instance = static_cast<T*>(this);
    if (instance) engine::Object::DontDestroyOnLoad(gameObject());
}

template <typename T>
void Singleton<T>::OnApplicationQuit() {
    applicationIsQuitting = true;
    singleton_detail::RememberQuit([] { applicationIsQuitting = false; });
}
