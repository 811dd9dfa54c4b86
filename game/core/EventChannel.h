#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/events/Signal.h"
#include "engine/objects/Ref.h"

// One channel of the global event hub. A listener is named by its owner and
// method, so adding the same method of the same object twice is refused and
// removing it needs no handle; raising calls the newest listener first.
//
//   hub->OnUpdateResource.AddListener(this, &ResourceBar::Refresh);
//   hub->OnUpdateResource.RemoveListener(this, &ResourceBar::Refresh);
//   hub->OnUpdateResource.Raise();
//
// Lambdas take an explicit owner and a key the owner picks:
//   hub->PassLevel.AddListener(this, kOnPass, [this] { ... });
//
// A listener removed while the channel is being raised is not called
// afterwards and the others still are; one added during a raise first runs
// on the next raise. A scene object (engine::Object) that is destroyed while
// still listening is skipped and dropped.
template <typename... Args>
class EventChannel {
  public:
    using Handler = std::function<void(Args...)>;

    EventChannel() = default;
    EventChannel(const EventChannel&) = delete;
    EventChannel& operator=(const EventChannel&) = delete;

    // Adds owner->method; false (and nothing added) when it is already there.
    template <typename T, typename C, typename M>
    requires std::derived_from<T, C> && std::is_member_function_pointer_v<M C::*> &&
        std::invocable<M C::*, T*, Args...>
    bool AddListener(T* owner, M C::*method) {
        C* self = owner;
        engine::ListenerKey key = KeyOf(self, method);
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            // A scene object destroyed without removing itself is dropped, not called.
            engine::Ref<T> alive(owner);
            // Small enough to live in the signal's reused slot (no heap block per listener).
            return signal_.ConnectOnce(key, [this, alive, self, method](Args... args) {
                if (alive)
                    std::invoke(method, self, args...);
                else
                    signal_.Disconnect(KeyOf(self, method));
            }) != 0;
        } else {
            return signal_.ConnectOnce(
                       key, [self, method](Args... args) { std::invoke(method, self, args...); }) != 0;
        }
    }

    // Removes owner->method; false when it was not there.
    template <typename T, typename C, typename M>
    requires std::derived_from<T, C> && std::is_member_function_pointer_v<M C::*>
    bool RemoveListener(T* owner, M C::*method) {
        return signal_.Disconnect(KeyOf(static_cast<C*>(owner), method));
    }

    template <typename T, typename C, typename M>
    requires std::derived_from<T, C> && std::is_member_function_pointer_v<M C::*>
    bool HasListener(T* owner, M C::*method) const {
        return signal_.IsConnected(KeyOf(static_cast<C*>(owner), method));
    }

    // A callable named by (owner, key); refused when that name is present.
    bool AddListener(const void* owner, std::uintptr_t key, Handler fn) {
        if (!fn) return false;
        return signal_.ConnectOnce(engine::ListenerKey::Of(owner, key), std::move(fn)) != 0;
    }
    bool RemoveListener(const void* owner, std::uintptr_t key) {
        return signal_.Disconnect(engine::ListenerKey::Of(owner, key));
    }
    bool HasListener(const void* owner, std::uintptr_t key) const {
        return signal_.IsConnected(engine::ListenerKey::Of(owner, key));
    }

    // Calls every listener, most recently added first.
    void Raise(Args... args) { signal_.EmitNewestFirst(args...); }

    std::size_t ListenerCount() const { return signal_.Count(); }
    void RemoveAllListeners() { signal_.Clear(); }

  private:
    template <typename C, typename M>
    static engine::ListenerKey KeyOf(const C* self, M C::*method) {
        return engine::ListenerKey::Of(self, method);
    }

    engine::Signal<Args...> signal_;
};
