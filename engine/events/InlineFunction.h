#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <typename Sig, std::size_t N = 64>
class InlineFunction;

// A callable kept in place when it fits N bytes (a larger one goes to the
// heap), so a listener slot reused for a new callable allocates nothing.
// Neither copied nor moved: it lives in its slot. Emplace replaces it.
template <typename R, typename... Args, std::size_t N>
class InlineFunction<R(Args...), N> {
  public:
    InlineFunction() = default;
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    template <typename F>
    void Emplace(F&& fn) {
        using D = std::decay_t<F>;
        Reset();
        if constexpr (sizeof(D) <= N && alignof(D) <= alignof(std::max_align_t)) {
            new (buf_) D(std::forward<F>(fn));
            call_ = [](void* p, Args... a) -> R { return (*static_cast<D*>(p))(std::forward<Args>(a)...); };
            drop_ = [](void* p) { static_cast<D*>(p)->~D(); };
        } else {
            *reinterpret_cast<D**>(buf_) = new D(std::forward<F>(fn));
            call_ = [](void* p, Args... a) -> R { return (**static_cast<D**>(p))(std::forward<Args>(a)...); };
            drop_ = [](void* p) { delete *static_cast<D**>(p); };
        }
    }
    void Reset() {
        if (drop_) drop_(buf_);
        call_ = nullptr;
        drop_ = nullptr;
    }
    explicit operator bool() const { return call_ != nullptr; }
    R operator()(Args... a) { return call_(buf_, std::forward<Args>(a)...); }

  private:
    alignas(std::max_align_t) unsigned char buf_[N];
    R (*call_)(void*, Args...) = nullptr;
    void (*drop_)(void*) = nullptr;
};

}  // namespace engine
