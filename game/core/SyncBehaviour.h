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
    GUIManager* Gui();
    ConfigManager* Cfg();
    UserProfile* User();
    BuffManager* Buff();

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
    engine::Ref<GUIManager> _gui;
    engine::Ref<ConfigManager> _cfg;
    engine::Ref<UserProfile> _user;
    engine::Ref<BuffManager> _buff;
};
