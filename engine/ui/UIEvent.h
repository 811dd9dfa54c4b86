#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/events/Signal.h"

namespace engine::ui {

// A widget's listener list (a button's onClick, a toggle's onValueChanged).
// Listeners run in the order added; adding the same method twice adds it
// twice. A listener added as (object, member function) can be removed by
// naming the pair again; every matching listener goes. Adding or removing
// from inside a listener is safe: removed ones are not called afterwards,
// added ones first run on the next Invoke.
template <typename... Args>
class UIEvent {
  public:
    using Handler = std::function<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;

    // Returns an id for RemoveListener (never 0).
    Connection AddListener(Handler fn) { return signal_.Connect(std::move(fn)); }
    // obj->method(args...), removable with RemoveListener(obj, method).
    template <typename T, typename C>
    requires std::is_base_of_v<C, T> Connection AddListener(T* obj, void (C::*method)(Args...)) {
        C* target = obj;
        return signal_.ConnectKeyed(ListenerKey::Of(static_cast<const C*>(target), method),
                                    [target, method](Args... a) { (target->*method)(a...); });
    }

    // Removes the listener with this id; false when none.
    bool RemoveListener(Connection id) { return signal_.Disconnect(id); }
    // Removes every listener added as (obj, method); the number removed.
    template <typename T, typename C>
    requires std::is_base_of_v<C, T>
    int RemoveListener(T* obj, void (C::*method)(Args...)) {
        const C* target = obj;
        return signal_.DisconnectAll(ListenerKey::Of(target, method));
    }
    void RemoveAllListeners() { signal_.Clear(); }

    // Calls every listener present now, oldest first.
    void Invoke(Args... args) { signal_.Emit(args...); }

    std::size_t listenerCount() const { return signal_.Count(); }

  private:
    Signal<Args...> signal_;
};

}  // namespace engine::ui
