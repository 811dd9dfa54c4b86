#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class GameObject;

// The world's objects in creation order. Adding one or taking one out costs
// the same however many are listed: each object keeps the number it was
// listed under, entries live in chunks of 64 by that number, and a chunk
// whose objects are all gone is dropped. Iterating visits the objects listed
// when it began, in creation order (one listed meanwhile is not visited).
class ObjectList {
  public:
    ObjectList() = default;
    ~ObjectList();
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;

    class Iterator {
      public:
        GameObject* operator*() const { return current_; }
        Iterator& operator++() {
            Advance(seq_ + 1);
            return *this;
        }
        bool operator==(const Iterator& o) const { return seq_ == o.seq_; }

      private:
        friend class ObjectList;
        Iterator(const ObjectList* list, std::uint64_t seq, std::uint64_t end)
            : list_(list), seq_(seq), end_(end) {}
        void Advance(std::uint64_t from);
        const ObjectList* list_;
        std::uint64_t seq_;
        std::uint64_t end_;
        GameObject* current_ = nullptr;
    };

    Iterator begin() const;
    Iterator end() const { return Iterator(this, next_, next_); }
    // Objects listed (destroyed ones stay until their memory is freed).
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // Lists go last; returns the number to take it out with.
    std::uint64_t Add(GameObject* go);
    void Remove(std::uint64_t seq);

  private:
    static constexpr unsigned kShift = 6;
    static constexpr std::uint64_t kChunk = std::uint64_t{1} << kShift;
    struct Chunk {
        GameObject* slots[kChunk];
    };

    // The entry listed under seq, nullptr when none; next: the first number
    // past it worth looking at when there is none.
    GameObject* At(std::uint64_t seq, std::uint64_t* next) const;
    Chunk* TakeChunk();
    void GiveChunk(Chunk* c);

    std::vector<Chunk*> table_;  // table_[i] holds chunk base_ + i; nullptr once emptied
    // Objects in each chunk, apart from the chunks: taking one out writes
    // its entry and reads nothing from the chunk.
    std::vector<std::uint32_t> live_;
    std::size_t head_ = 0;  // leading entries of table_ known to be nullptr
    std::uint64_t base_ = 0;
    std::uint64_t next_ = 0;
    std::size_t size_ = 0;
    std::vector<Chunk*> spare_;
};

}  // namespace engine
