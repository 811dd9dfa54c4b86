#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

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
    Connection AddListener(Handler fn) { return Add(std::move(fn), nullptr); }
    // obj->method(args...), removable with RemoveListener(obj, method).
    template <typename T, typename C>
    requires std::is_base_of_v<C, T> Connection AddListener(T* obj, void (C::*method)(Args...)) {
        C* target = obj;
        ListenerKey key = ListenerKey::Of(static_cast<const C*>(target), method);
        return Add([target, method](Args... a) { (target->*method)(a...); }, &key);
    }

    // Removes the listener with this id; false when none.
    bool RemoveListener(Connection id) {
        bool found = false;
        for (auto& s : slots_)
            if (s->alive && s->id == id) {
                s->alive = false;
                found = true;
                break;
            }
        Compact();
        return found;
    }
    // Removes every listener added as (obj, method); the number removed.
    template <typename T, typename C>
    requires std::is_base_of_v<C, T>
    int RemoveListener(T* obj, void (C::*method)(Args...)) {
        const C* target = obj;
        ListenerKey key = ListenerKey::Of(target, method);
        int n = 0;
        for (auto& s : slots_)
            if (s->alive && s->keyed && s->key == key) {
                s->alive = false;
                ++n;
            }
        Compact();
        return n;
    }
    void RemoveAllListeners() {
        for (auto& s : slots_) s->alive = false;
        Compact();
    }

    // Calls every listener present now, oldest first.
    void Invoke(Args... args) {
        const std::size_t n = slots_.size();
        ++invoking_;
        for (std::size_t i = 0; i < n; ++i) {
            std::shared_ptr<Slot> s = slots_[i];
            if (s->alive && s->fn) s->fn(args...);
        }
        --invoking_;
        Compact();
    }

    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (const auto& s : slots_) n += s->alive ? 1 : 0;
        return n;
    }

  private:
    struct Slot {
        Connection id = 0;
        Handler fn;
        bool alive = true;
        bool keyed = false;
        ListenerKey key;
    };

    Connection Add(Handler fn, const ListenerKey* key) {
        auto s = std::make_shared<Slot>();
        s->id = ++lastId_;
        s->fn = std::move(fn);
        if (key) {
            s->keyed = true;
            s->key = *key;
        }
        slots_.push_back(std::move(s));
        return lastId_;
    }
    void Compact() {
        if (invoking_ == 0) std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !s->alive; });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    Connection lastId_ = 0;
    int invoking_ = 0;
};

}  // namespace engine::ui
