#pragma once

#include <functional>

#include "engine/events/Signal.h"
#include "game/online/KorvaMessages.h"
#include "game/online/ProfileModel.h"

// Announcements of the backend client that other parts watch.
class KorvaObservable {
  public:
    KorvaObservable() = delete;

    // The login succeeded and uploads may run (the value UserDataServices::AllowUpload was given).
    static bool LoginSuccess() { return loginSuccess_; }
    static void SetLoginSuccess(bool value) {
        bool changed = value != loginSuccess_;
        loginSuccess_ = value;
        if (changed) LoginSuccessChanged().Emit(value);
    }
    // Rises when LoginSuccess changes.
    static engine::Signal<bool>& LoginSuccessChanged() {
        static engine::Signal<bool> signal;
        return signal;
    }
    // Every successful login, with its profile.
    static engine::Signal<const ProfileModel&>& KorvaLoginObservable() {
        static engine::Signal<const ProfileModel&> signal;
        return signal;
    }
    // Every arrival of remote settings; late subscribers can ask ConfigLoaded.
    static engine::Signal<>& KorvaConfigReload() {
        static engine::Signal<> signal;
        return signal;
    }
    static bool ConfigLoaded() { return configLoaded_; }
    static void AnnounceConfigReload() {
        configLoaded_ = true;
        KorvaConfigReload().Emit();
    }
    // The push "ON_USER_LOGIN".
    static engine::Signal<const ::OnUserLogin&>& OnUserLogin() {
        static engine::Signal<const ::OnUserLogin&> signal;
        return signal;
    }

  private:
    static inline bool loginSuccess_ = false;
    static inline bool configLoaded_ = false;
};
