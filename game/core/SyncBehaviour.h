#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

class GUIManager;
class ConfigManager;
class UserProfile;
class BuffManager;

// The common base of screens, popups and most list items: caches the four
// managers that UI code needs and listens to the hub's OnGlobalSync from its
// start until it is destroyed.
//
// Subclasses hook their start through BindGlobalSync (Start is taken) and
// call the base version; a subclass overriding OnDestroy calls the base too.
class SyncBehaviour : public engine::Behaviour {
  public:
    // The cached manager; looked up again (and stored) when the cache is empty
    // or its object is gone. nullptr once the application is quitting.
    // Templates so that core names the managers without including them: the
    // caller's file includes the manager it asks for.
    template <typename T = GUIManager>
    T* Gui() {
        return Cached<T>(_gui);
    }
    template <typename T = ConfigManager>
    T* Cfg() {
        return Cached<T>(_cfg);
    }
    template <typename T = UserProfile>
    T* User() {
        return Cached<T>(_user);
    }
    template <typename T = BuffManager>
    T* Buff() {
        return Cached<T>(_buff);
    }

  protected:
    SyncBehaviour() = default;

    // At start: adds OnGlobalSync (the most derived override) to the hub's
    // OnGlobalSync channel.
    virtual void BindGlobalSync();
    // The refresh hook; empty here.
    virtual void OnGlobalSync() {}
    // Removes the OnGlobalSync listener while the hub still exists.
    void OnDestroy() override;

    void Start() final { BindGlobalSync(); }

  private:
    template <typename T>
    static T* Cached(engine::Ref<T>& cache) {
        if (!cache) cache = T::Instance();
        return cache.get();
    }

    engine::Ref<GUIManager> _gui;
    engine::Ref<ConfigManager> _cfg;
    engine::Ref<UserProfile> _user;
    engine::Ref<BuffManager> _buff;
};
