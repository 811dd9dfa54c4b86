#pragma once

#include <functional>
#include <memory>

#include "engine/events/Signal.h"
#include "game/online/FacebookException.h"
#include "game/online/IFacebookEvent.h"

// The social-login event stream. EventStream<T> hears the events of kind T:
// a successful one reaches onNext; a failed one reaches onError as a
// FacebookException and, for an ordinary subscriber, ends the subscription.
// A subscriber that must outlive failures (the backend's account link: a
// failed login must not keep a later good one from linking) asks to keep
// listening. Main thread only.
class FacebookWrapper {
  public:
    engine::Signal<const IFacebookEvent&> eventStream;

    void OnEventStream(const IFacebookEvent& e) { eventStream.Emit(e); }

    template <class T>
    engine::Connection EventStream(std::function<void(const T&)> onNext,
                                   std::function<void(const FacebookException&)> onError = {},
                                   bool survivesFailure = false) {
        auto ended = std::make_shared<bool>(false);
        return eventStream.Connect([ended, onNext = std::move(onNext), onError = std::move(onError),
                                    survivesFailure](const IFacebookEvent& e) {
            const T* event = dynamic_cast<const T*>(&e);
            if (!event || *ended) return;
            if (event->IsSuccess) {
                if (onNext) onNext(*event);
                return;
            }
            if (!survivesFailure) *ended = true;
            if (onError) onError(FacebookException(event->ErrorText()));
        });
    }
};
