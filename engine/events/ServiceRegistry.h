#pragma once

#include <memory>
#include <typeindex>
#include <utility>

namespace engine {

// Singleton services looked up by type. Emptied on every scene unload:
// the start-up code connects ResetAll() to the scene manager's unloaded
// notice. Thread-safe.
class ServiceRegistry {
  public:
    // Registers service as the T, replacing any earlier one.
    template <typename T>
    static void Register(std::shared_ptr<T> service) {
        Put(typeid(T), std::static_pointer_cast<void>(std::move(service)));
    }
    // The registered T, or null.
    template <typename T>
    static T* Get() {
        return static_cast<T*>(Find(typeid(T)).get());
    }
    template <typename T>
    static std::shared_ptr<T> GetShared() {
        return std::static_pointer_cast<T>(Find(typeid(T)));
    }
    template <typename T>
    static bool Has() {
        return Find(typeid(T)) != nullptr;
    }
    // Removes the T; false when none was registered.
    template <typename T>
    static bool Unregister() {
        return Erase(typeid(T));
    }

    // Drops every service (their destructors run outside the lock, so they
    // may use the registry).
    static void Reset();
    // Reset() plus MessageRouter::Reset(): what a scene unload calls.
    static void ResetAll();

  private:
    static void Put(std::type_index type, std::shared_ptr<void> service);
    static std::shared_ptr<void> Find(std::type_index type);
    static bool Erase(std::type_index type);
};

}  // namespace engine
