#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

class Component;

// Owns a component: deletes it, or only ends it when it lives inside its
// object's memory (the built-in transform).
struct ComponentDeleter {
    void operator()(Component* c) const noexcept;
};
using ComponentPtr = std::unique_ptr<Component, ComponentDeleter>;

// An object's components, the transform first. The first two live inside
// the list (an object as a rule has its transform and one behaviour), more
// in pool memory; 32 bytes in all, so churn writes few lines.
class ComponentList {
  public:
    using value_type = ComponentPtr;
    using iterator = ComponentPtr*;
    using const_iterator = const ComponentPtr*;

    ComponentList() = default;
    ~ComponentList();
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;

    iterator begin() { return data_; }
    iterator end() { return data_ + size_; }
    const_iterator begin() const { return data_; }
    const_iterator end() const { return data_ + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    ComponentPtr& operator[](std::size_t i) { return data_[i]; }
    const ComponentPtr& operator[](std::size_t i) const { return data_[i]; }
    ComponentPtr& back() { return data_[size_ - 1]; }

    void push_back(ComponentPtr c);
    // Puts c before at, moving the later ones up.
    iterator insert(iterator at, ComponentPtr c);
    // Takes out the entry at at (its component goes with it unless moved out).
    iterator erase(iterator at);
    void pop_back();
    // Takes out every entry, last first.
    void clear();

  private:
    void Grow();

    static constexpr std::uint32_t kInline = 2;
    ComponentPtr* data_ = reinterpret_cast<ComponentPtr*>(inline_);
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = kInline;
    alignas(ComponentPtr) unsigned char inline_[kInline * sizeof(ComponentPtr)];
};

}  // namespace engine
