#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/objects/Ref.h"

namespace engine::ui {

// Where the builder stores what it made: a raw pointer field (T* or a base
// of T), a Ref field, or nowhere. Pass &field.
template <typename T>
class Out {
  public:
    Out() = default;
    Out(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    template <typename U>
    requires std::is_convertible_v<T*, U*> Out(U** field)
        : set_([field](T* v) { *field = v; }) {}  // NOLINT(google-explicit-constructor)
    template <typename U>
    requires std::is_convertible_v<T*, U*> Out(Ref<U>* field)
        : set_([field](T* v) { *field = Ref<U>(v); }) {}  // NOLINT(google-explicit-constructor)

    void Set(T* v) const {
        if (set_) set_(v);
    }
    explicit operator bool() const { return static_cast<bool>(set_); }

  private:
    std::function<void(T*)> set_;
};

}  // namespace engine::ui
