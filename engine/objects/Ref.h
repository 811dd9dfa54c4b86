#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/objects/Object.h"

namespace engine {

// A weak handle to an object or component: reads as null (false, == nullptr,
// get() == nullptr) once the target is destroyed, so "is it still there"
// checks are safe. Copyable; main thread use (copies are thread-safe).
template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* p) : ptr_(p) {   // NOLINT(google-explicit-constructor)
        if (p) life_ = static_cast<const Object*>(p)->Liveness();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : ptr_(o.ptr_), life_(o.life_) {}  // NOLINT(google-explicit-constructor)

    // The target, or nullptr when none or destroyed.
    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    // Same live target, or both gone.
    template <typename U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return static_cast<const void*>(a.get()) == static_cast<const void*>(b.get());
    }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    template <typename U>
    friend class Ref;
    T* ptr_ = nullptr;
    detail::LifeLink life_;
};

// A Ref of the object's own type.
template <typename T>
Ref<T> MakeRef(T* p) {
    return Ref<T>(p);
}

}  // namespace engine
