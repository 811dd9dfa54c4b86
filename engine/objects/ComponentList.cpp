/*
 * Keeps the owning pointers in one contiguous array, first in the inline buffer and, once that is
 * full, in pool memory of doubling capacity. Growing moves every entry, so iterators and
 * references from before a push_back or insert may dangle.
 */
#include "engine/objects/ComponentList.h"

#include <new>
#include <utility>

#include "engine/objects/ObjectPool.h"

namespace engine {

ComponentList::~ComponentList() {
    clear();
    if (data_ != reinterpret_cast<ComponentPtr*>(inline_))
        ObjectPool::Release(data_, capacity_ * sizeof(ComponentPtr));
}

void ComponentList::Grow() {
    const std::uint32_t capacity = capacity_ * 2;
    auto* fresh = static_cast<ComponentPtr*>(ObjectPool::Allocate(capacity * sizeof(ComponentPtr)));
    for (std::uint32_t i = 0; i < size_; ++i) {
        ::new (static_cast<void*>(fresh + i)) ComponentPtr(std::move(data_[i]));
        data_[i].~ComponentPtr();
    }
    // The inline buffer is part of the list and must not reach the pool; a pool block goes back
    // with the size it was allocated with, hence before capacity_ changes.
    if (data_ != reinterpret_cast<ComponentPtr*>(inline_))
        ObjectPool::Release(data_, capacity_ * sizeof(ComponentPtr));
    data_ = fresh;
    capacity_ = capacity;
}

void ComponentList::push_back(ComponentPtr c) {
    if (size_ == capacity_) Grow();
    ::new (static_cast<void*>(data_ + size_)) ComponentPtr(std::move(c));
    ++size_;
}

ComponentList::iterator ComponentList::insert(iterator at, ComponentPtr c) {
    // Kept as an index because Grow would leave the iterator pointing into the old storage.
    const std::size_t index = static_cast<std::size_t>(at - data_);
    if (size_ == capacity_) Grow();
    ::new (static_cast<void*>(data_ + size_)) ComponentPtr();
    ++size_;
    // Runs from the back so that no entry is overwritten before it has moved: inserting C at 0
    // into [A, B] gives [A, B, B's slot] filled as [_, A, B], then [C, A, B].
    for (std::size_t i = size_ - 1; i > index; --i) data_[i] = std::move(data_[i - 1]);
    data_[index] = std::move(c);
    return data_ + index;
}

ComponentList::iterator ComponentList::erase(iterator at) {
    // The iterator must point at an entry, not at end(). Erasing the last one skips the loop and
    // leaves the work to pop_back.
    for (iterator it = at; it + 1 != end(); ++it) *it = std::move(*(it + 1));
    pop_back();
    return at;
}

void ComponentList::pop_back() {
    // Out of the list first, so the component's destructor sees it gone.
    ComponentPtr last = std::move(data_[size_ - 1]);
    data_[size_ - 1].~ComponentPtr();
    --size_;
}

void ComponentList::clear() {
    while (size_ > 0) pop_back();
}

}  // namespace engine
