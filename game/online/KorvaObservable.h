#pragma once

#include "engine/events/Signal.h"

// Reactive state of the backend client that other parts watch.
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

  private:
    static inline bool loginSuccess_ = false;
};
