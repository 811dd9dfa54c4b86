#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/events/InlineFunction.h"

namespace engine {

// Identifies one connection of a Signal; 0 is never handed out.
using Connection = std::uint64_t;

// Names a listener by object and member function, so the same method of the
// same object can be recognised again (connect once, disconnect by name).
struct ListenerKey {
    const void* object = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};

    template <typename T, typename C, typename M>
    static ListenerKey Of(const T* obj, M C::*fn) {
        static_assert(sizeof(fn) <= sizeof(method), "member pointer too large");
        ListenerKey k;
        k.object = obj;
        std::memcpy(k.method.data(), &fn, sizeof(fn));
        return k;
    }
    // A key from an object and any number the caller picks.
    static ListenerKey Of(const void* obj, std::uintptr_t tag) {
        ListenerKey k;
        k.object = obj;
        std::memcpy(k.method.data(), &tag, sizeof(tag));
        return k;
    }
    bool operator==(const ListenerKey&) const = default;
};

// A typed listener list. Listeners run in connection order. Connecting or
// disconnecting from inside a listener is safe: a listener removed during an
// emit is not called afterwards (and the others still are), and one added
// during an emit first runs on the next emit.
template <typename... Args>
class Signal {
  public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Adds a listener (a Handler or any callable); returns its connection id (never 0).
    template <typename F = Handler>
    Connection Connect(F&& fn) {
        std::shared_ptr<Slot> slot;
        if (free_.empty()) {
            slot = std::make_shared<Slot>();
        } else {
            slot = std::move(free_.back());
            free_.pop_back();
        }
        slot->id = ++lastId_;
        slot->alive = true;
        slot->keyed = false;
        slot->key = {};
        if constexpr (std::is_same_v<std::decay_t<F>, Handler>) {
            if (fn) slot->fn.Emplace(std::forward<F>(fn));
        } else {
            slot->fn.Emplace(std::forward<F>(fn));
        }
        slots_.push_back(std::move(slot));
        return lastId_;
    }

    // Adds a listener named by key unless one with that key is connected;
    // returns the new id, or 0 when refused.
    template <typename F = Handler>
    Connection ConnectOnce(const ListenerKey& key, F&& fn) {
        if (Find(key)) return 0;
        return ConnectKeyed(key, std::forward<F>(fn));
    }

    // Adds a listener named by key, even when one with that key is connected.
    template <typename F = Handler>
    Connection ConnectKeyed(const ListenerKey& key, F&& fn) {
        Connection id = Connect(std::forward<F>(fn));
        slots_.back()->key = key;
        slots_.back()->keyed = true;
        return id;
    }

    // Removes every listener connected with this key; how many went.
    int DisconnectAll(const ListenerKey& key) {
        int n = 0;
        for (auto& slot : slots_) {
            if (slot->alive && slot->keyed && slot->key == key) {
                slot->alive = false;
                ++dead_;
                ++n;
            }
        }
        Compact();
        return n;
    }

    // Removes the listener connected with this key; false when there is none.
    bool Disconnect(const ListenerKey& key) {
        Slot* slot = Find(key);
        return slot && Disconnect(slot->id);
    }

    bool IsConnected(const ListenerKey& key) const { return Find(key) != nullptr; }

    // Removes the listener with this id; false when there is none.
    bool Disconnect(Connection id) {
        for (auto& slot : slots_) {
            if (slot->id == id && slot->alive) {
                slot->alive = false;
                ++dead_;
                Compact();
                return true;
            }
        }
        return false;
    }

    bool IsConnected(Connection id) const {
        for (const auto& slot : slots_)
            if (slot->id == id && slot->alive) return true;
        return false;
    }

    // Calls every listener connected before this call, oldest first.
    void Emit(Args... args) { Run(false, args...); }
    // Calls every listener connected before this call, newest first.
    void EmitNewestFirst(Args... args) { Run(true, args...); }

    // Removes every listener (those still pending in a running emit too).
    void Clear() {
        for (auto& slot : slots_) {
            if (slot->alive) {
                slot->alive = false;
                ++dead_;
            }
        }
        Compact();
    }

    // Number of connected listeners.
    std::size_t Count() const { return slots_.size() - dead_; }
    bool Empty() const { return Count() == 0; }

  private:
    struct Slot {
        Connection id = 0;
        InlineFunction<void(Args...)> fn;
        bool alive = true;
        bool keyed = false;
        ListenerKey key;
    };

    Slot* Find(const ListenerKey& key) const {
        for (const auto& slot : slots_)
            if (slot->alive && slot->keyed && slot->key == key) return slot.get();
        return nullptr;
    }

    void Run(bool newestFirst, Args&... args) {
        // Only the listeners present now run; slots are not erased while an
        // emit runs, so indices stay valid, and the running slot is held so a
        // Clear or Disconnect from inside it cannot free it under our feet.
        const std::size_t n = slots_.size();
        ++emitting_;
        struct Guard {
            Signal* s;
            ~Guard() {
                --s->emitting_;
                s->Compact();
            }
        } guard{this};
        for (std::size_t k = 0; k < n; ++k) {
            std::shared_ptr<Slot> slot = slots_[newestFirst ? n - 1 - k : k];
            if (slot->alive && slot->fn) slot->fn(args...);
        }
    }

    // Dead slots go to the free list (their callables dropped) for the next Connect.
    void Compact() {
        if (emitting_ > 0 || dead_ == 0) return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            std::shared_ptr<Slot>& s = slots_[i];
            if (s->alive) {
                if (kept != i) slots_[kept] = std::move(s);
                ++kept;
                continue;
            }
            s->fn.Reset();
            if (s.use_count() == 1) free_.push_back(std::move(s));
        }
        slots_.resize(kept);
        dead_ = 0;
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    std::vector<std::shared_ptr<Slot>> free_;
    Connection lastId_ = 0;
    std::size_t dead_ = 0;
    int emitting_ = 0;
};

}  // namespace engine
