/*
 * Lists objects under ever-rising numbers, split into a chunk number (the upper bits) and a slot
 * (the low six). Add fills the last chunk, Remove clears a slot and retires chunks that become
 * empty, and iterators find entries again by number through At. Because numbers are never
 * renumbered, chunks can go away while a walk is under way.
 */
#include "engine/objects/ObjectList.h"

#include <cstring>

namespace engine {

namespace {
// Emptied chunks kept for reuse: enough for a wave's churn, not a hoard.
constexpr std::size_t kSpareChunks = 64;
}  // namespace

ObjectList::~ObjectList() {
    for (Chunk* c : table_) delete c;
    for (Chunk* c : spare_) delete c;
}

ObjectList::Chunk* ObjectList::TakeChunk() {
    Chunk* c;
    if (spare_.empty()) {
        c = new Chunk;
    } else {
        c = spare_.back();
        spare_.pop_back();
    }
    // A chunk from new has indeterminate slots, and At may read slots that no object has filled
    // yet, so they must start null.
    std::memset(c->slots, 0, sizeof c->slots);
    return c;
}

void ObjectList::GiveChunk(Chunk* c) {
    if (spare_.size() < kSpareChunks)
        spare_.push_back(c);
    else
        delete c;
}

std::uint64_t ObjectList::Add(GameObject* go) {
    const std::uint64_t seq = next_++;
    // With base_ 0, number 130 goes to chunk 2, slot 2. Numbers are consecutive, so index is at
    // most one past the table's end.
    const std::uint64_t index = (seq >> kShift) - base_;
    if (index == table_.size()) {
        table_.push_back(TakeChunk());
        live_.push_back(0);
    }
    table_[index]->slots[seq & (kChunk - 1)] = go;
    ++live_[index];
    ++size_;
    return seq;
}

void ObjectList::Remove(std::uint64_t seq) {
    const std::uint64_t chunkNo = seq >> kShift;
    if (chunkNo < base_ || chunkNo - base_ >= table_.size()) return;
    const std::size_t index = chunkNo - base_;
    Chunk* c = table_[index];
    if (!c) return;
    // Each number is listed once and taken out once (the world's objects).
    c->slots[seq & (kChunk - 1)] = nullptr;
    --live_[index];
    --size_;
    // The chunk the next object goes into stays.
    if (live_[index] > 0 || chunkNo == (next_ >> kShift)) return;
    GiveChunk(c);
    table_[index] = nullptr;
    while (head_ < table_.size() && !table_[head_]) ++head_;
    // Drop the empty front once it is half the table: O(1) a chunk.
    if (head_ * 2 >= table_.size()) {
        // With four entries and the first two empty, both are erased and base_ grows by 2, so
        // chunkNo - base_ still finds the remaining chunks.
        const auto drop = static_cast<std::ptrdiff_t>(head_);
        table_.erase(table_.begin(), table_.begin() + drop);
        live_.erase(live_.begin(), live_.begin() + drop);
        base_ += head_;
        head_ = 0;
    }
}

GameObject* ObjectList::At(std::uint64_t seq, std::uint64_t* next) const {
    const std::uint64_t chunkNo = seq >> kShift;
    // Jumps over the emptied front in one step: base_ 2 and head_ 1 give 192, the first number of
    // chunk 3.
    if (chunkNo < base_ + head_) {
        *next = (base_ + head_) << kShift;
        return nullptr;
    }
    const std::uint64_t index = chunkNo - base_;
    if (index >= table_.size()) {
        *next = next_;
        return nullptr;
    }
    const Chunk* c = table_[index];
    if (!c) {
        *next = (chunkNo + 1) << kShift;
        return nullptr;
    }
    *next = seq + 1;
    return c->slots[seq & (kChunk - 1)];
}

ObjectList::Iterator ObjectList::begin() const {
    Iterator it(this, 0, next_);
    it.Advance((base_ + head_) << kShift);
    return it;
}

void ObjectList::Iterator::Advance(std::uint64_t from) {
    seq_ = from;
    while (seq_ < end_) {
        std::uint64_t next;
        if ((current_ = list_->At(seq_, &next))) return;
        seq_ = next;
    }
    // A skip can land beyond end_ when objects were listed during the walk; resetting to end_
    // keeps the comparison with end() true.
    seq_ = end_;
    current_ = nullptr;
}

}  // namespace engine
